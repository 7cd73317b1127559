/*
 * Obtains the user's choice of paths from the desktop portal, or from a Qt dialog when the bus or
 * the portal call fails. The portal route has two separate replies: the method call returns a
 * request path, and the choice itself comes later as a Response signal on that path. A
 * PortalRequest listens for that signal and deletes itself after answering. Both routes report
 * through the same callback, with an empty answer for a cancel or failure. The signal must be
 * connected before the call is sent.
 */
#include "gui/folder_picker.hpp"

#include <QAbstractItemView>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListView>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTreeView>
#include <QUrl>

namespace vornix {

namespace {

const QString PORTAL_SERVICE = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PORTAL_PATH = QStringLiteral("/org/freedesktop/portal/desktop");
// The call only opens the chooser; a portal that takes longer is treated as absent.
constexpr int PORTAL_CALL_TIMEOUT_MS = 5000;

// Gives the portal the window its chooser belongs to, as the window's id in hex: 0x3a00007 becomes
// "x11:3a00007". On other platforms, or without a window, the string is empty and the chooser has
// no parent.
QString parent_window_id(QQuickWindow* window) {
    if (window != nullptr && QGuiApplication::platformName() == QStringLiteral("xcb")) {
        return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    }
    return {};
}

}  // namespace

PickerAnswer paths_from_uris(const QStringList& uris) {
    std::vector<Path> paths;
    for (const QString& uri : uris) {
        const QUrl url = QUrl::fromEncoded(uri.toUtf8(), QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile()) return std::nullopt;
        // Decoded from the encoded form, so names that are not UTF-8 keep their bytes.
        const QByteArray bytes =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
        if (bytes.isEmpty() || bytes.contains('\0')) return std::nullopt;
        paths.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return paths;
}

PortalRequest::PortalRequest(QObject& context, std::function<void(PickerAnswer)> answer)
    : QObject(&context), answer_(std::move(answer)) {}

void PortalRequest::on_response(uint response, const QVariantMap& results) {
    // 0 is a choice; 1 a cancel; anything else a failure.
    PickerAnswer answer;
    if (response == 0)
        answer = paths_from_uris(results.value(QStringLiteral("uris")).toStringList());
    // The callback is taken out first, so a second Response that arrives before the deferred
    // deletion finds nothing to call.
    auto callback = std::exchange(answer_, nullptr);
    deleteLater();
    if (callback) callback(std::move(answer));
}

void open_folder_dialog(QObject& context, QQuickWindow* window, const FolderPickerRequest& request,
                        std::function<void(PickerAnswer)> answer) {
    auto* dialog = new QFileDialog(nullptr, QString(), QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The multiple-selection step below looks for Qt's own list and tree views, which a native
    // dialog would not have.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(request.directories && !request.files ? QFileDialog::Directory
                                                              : QFileDialog::ExistingFiles);
    if (request.directories && !request.files) dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setLabelText(QFileDialog::Accept, QString::fromStdString(request.prompt));
    if (request.multiple) {
        // Qt's directory mode picks one folder; its views pick several once told to.
        for (auto* list : dialog->findChildren<QListView*>()) {
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        }
        for (auto* tree : dialog->findChildren<QTreeView*>()) {
            tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        }
    }
    dialog->setWindowModality(Qt::WindowModal);
    // Asking for the id forces the native window into being; until then windowHandle() is null and
    // the transient parent below would be skipped.
    dialog->winId();
    if (window != nullptr && dialog->windowHandle() != nullptr) {
        dialog->windowHandle()->setTransientParent(window);
    }
    // The dialog has no parent widget, so this ties its life to the context; closing it also
    // deletes it through WA_DeleteOnClose.
    QObject::connect(&context, &QObject::destroyed, dialog, &QWidget::close);
    QObject::connect(dialog, &QFileDialog::finished, &context,
                     [dialog, answer = std::move(answer)](int result) {
                         PickerAnswer picked;
                         if (result == QDialog::Accepted) {
                             std::vector<Path> paths;
                             for (const QString& file : dialog->selectedFiles()) {
                                 // encodeName gives the bytes the file system uses for the name,
                                 // matching the byte paths of the portal route.
                                 paths.push_back(QFile::encodeName(file).toStdString());
                             }
                             // An accepted dialog with nothing selected counts as no answer, the
                             // same as a cancel.
                             if (!paths.empty()) picked = std::move(paths);
                         }
                         answer(std::move(picked));
                     });
    // Returns at once; the answer comes later through finished.
    dialog->open();
}

void open_folder_picker(QObject& context, QQuickWindow* window, const FolderPickerRequest& request,
                        std::function<void(PickerAnswer)> answer) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        open_folder_dialog(context, window, request, std::move(answer));
        return;
    }
    // The request's object path is known from the token, so its Response is listened for
    // before the call can answer.
    const QString token = QStringLiteral("vornix%1")
                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    // The portal builds the request path from the caller's unique bus name, without its colon and
    // with dots as underscores. The name :1.42 becomes 1_42, so with token vornix0000beef the path
    // ends in /request/1_42/vornix0000beef.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString request_path =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    // The request holds a copy of the callback because the original moves into the reply handler
    // below for the fallback dialog. Only one of the two may end up being called.
    auto* pending = new PortalRequest(context, answer);
    bus.connect(PORTAL_SERVICE, request_path, QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"), pending, SLOT(on_response(uint, QVariantMap)));

    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("modal"), true);
    // The chooser selects folders only when folders alone are wanted; otherwise it is asked for
    // files.
    options.insert(QStringLiteral("directory"), request.directories && !request.files);
    options.insert(QStringLiteral("multiple"), request.multiple);
    options.insert(QStringLiteral("accept_label"), QString::fromStdString(request.prompt));
    QDBusMessage call = QDBusMessage::createMethodCall(
        PORTAL_SERVICE, PORTAL_PATH, QStringLiteral("org.freedesktop.portal.FileChooser"),
        QStringLiteral("OpenFile"));
    call << parent_window_id(window) << QString() << options;
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, PORTAL_CALL_TIMEOUT_MS), &context);
    // Both objects can be gone when the reply arrives: the window may have closed, and the request
    // deletes itself after a Response. The guarded pointers then read as null.
    QPointer<QQuickWindow> guarded(window);
    QPointer<PortalRequest> waiting(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context,
                     [&context, watcher, waiting, guarded, request, request_path,
                      answer = std::move(answer)](QDBusPendingCallWatcher*) {
                         watcher->deleteLater();
                         const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                         if (!reply.isError()) {
                             // Older portals choose the request's path themselves.
                             const QString actual = reply.value().path();
                             if (waiting && actual != request_path) {
                                 QDBusConnection::sessionBus().connect(
                                     PORTAL_SERVICE, actual,
                                     QStringLiteral("org.freedesktop.portal.Request"),
                                     QStringLiteral("Response"), waiting.data(),
                                     SLOT(on_response(uint, QVariantMap)));
                             }
                             // Success means only that the request was accepted. The callback
                             // stays with the PortalRequest until its Response arrives.
                             return;
                         }
                         // No portal: Qt's own dialog instead.
                         delete waiting.data();
                         open_folder_dialog(context, guarded.data(), request, answer);
                     });
}

}  // namespace vornix

/*
 * Asks the file manager over D-Bus to show an item, and opens the item's parent folder when the
 * bus is unreachable or the call ends in an error. Both routes percent-encode the raw bytes with
 * the same helper, so names that are not valid UTF-8 survive. The reply is handled later from the
 * event loop, and the caller gets no result.
 */
#include "gui/file_manager.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QUrl>

#include "view/kept_paths.hpp"

namespace vornix {

namespace {

constexpr int FILE_MANAGER_TIMEOUT_MS = 5000;

void open_parent_folder(const Path& path) {
    QDesktopServices::openUrl(QUrl(file_url_of(parent_folder(path))));
}

}  // namespace

QString file_url_of(const Path& path) {
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    return QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
}

void reveal_in_file_manager(QObject& context, const Path& path) {
    // A path is read only up to its first NUL; such a path names something else.
    if (path.empty() || path.find('\0') != Path::npos) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        open_parent_folder(path);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{file_url_of(path)} << QString();
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, FILE_MANAGER_TIMEOUT_MS), &context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context,
                     [watcher, path](QDBusPendingCallWatcher*) {
                         watcher->deleteLater();
                         if (QDBusPendingReply<>(*watcher).isError()) open_parent_folder(path);
                     });
}

}  // namespace vornix

/*
 * Carries the controller's requests to whatever can meet them: the bridge for redraws, alerts,
 * scrolling and focus, the window for its own state and the folder picker, and Qt for links,
 * quitting and timers. A call that needs the bridge, the window or the appearance watch tests its
 * pointer first and, once that is null, does nothing or reports a light appearance. Work that
 * finishes later is tied to context_, which is destroyed with the shell.
 */
#include "gui/qt_shell.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include "gui/appearance_watch.hpp"
#include "gui/bridge.hpp"
#include "gui/file_manager.hpp"
#include "gui/folder_picker.hpp"

namespace vornix {

QtShell::QtShell(Bridge& bridge, QQuickWindow& window, AppearanceWatch& appearance)
    : context_(std::make_unique<QObject>()),
      bridge_(&bridge),
      window_(&window),
      appearance_(&appearance) {}

QtShell::~QtShell() = default;

void QtShell::request_redraw() {
    if (bridge_) bridge_->request_frame();
}

void QtShell::show_alert(const Alert& alert, std::function<void(AlertAnswer)> answer) {
    if (bridge_) bridge_->alert()->show(alert, std::move(answer));
}

void QtShell::pick_folders(const FolderPickerRequest& request,
                           std::function<void(PickerAnswer)> answer) {
    // Without a window the answer is dropped uncalled, so a caller can't count on hearing back.
    if (!window_) return;
    open_folder_picker(*context_, window_, request, std::move(answer));
}

void QtShell::open_url(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void QtShell::reveal_path(const Path& path) {
    reveal_in_file_manager(*context_, path);
}

void QtShell::quit() {
    // After the running handler or poll pass has returned.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

void QtShell::scroll_to_top(ScrollList list) {
    if (bridge_) bridge_->request_scroll(list, std::nullopt);
}

void QtShell::scroll_to_row(ScrollList list, std::size_t row) {
    if (bridge_) bridge_->request_scroll(list, row);
}

void QtShell::focus(const FocusHandle&) {
    if (bridge_) bridge_->request_focus();
}

void QtShell::perform_title_bar_double_click() {
    if (!window_ || !appearance_) return;
    switch (appearance_->double_click_action()) {
        case TitleBarAction::ToggleMaximize:
            // Only a maximized window is restored; one in another state, full screen included, is
            // maximized.
            if (window_->visibility() == QWindow::Maximized) {
                window_->showNormal();
            } else {
                window_->showMaximized();
            }
            return;
        case TitleBarAction::Minimize:
            window_->showMinimized();
            return;
        case TitleBarAction::None:
            return;
    }
}

void QtShell::schedule(std::chrono::milliseconds delay, std::function<void()> task) {
    // The task runs from the event loop, so even with a zero delay it starts after this call has
    // returned.
    QTimer::singleShot(delay, context_.get(), std::move(task));
}

void QtShell::observe_appearance(std::function<void()> on_change) {
    if (!appearance_) return;
    // Each call adds a connection and replaces none; it lasts until the watch or context_ is
    // destroyed.
    QObject::connect(appearance_.data(), &AppearanceWatch::changed, context_.get(),
                     std::move(on_change));
}

WindowAppearance QtShell::appearance() const {
    return appearance_ && appearance_->dark() ? WindowAppearance::Dark : WindowAppearance::Light;
}

}  // namespace vornix

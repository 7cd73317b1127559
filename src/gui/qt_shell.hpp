#pragma once
// The controller's Shell on Qt. The main view owns it (through its shell pointer); it holds
// the bridge and the window only weakly, so closing the window ends the view and with it the
// shell, and late timers, alerts and picker answers find nothing to run on. Main thread only.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <memory>

#include "app/shell.hpp"

namespace vornix {

class AppearanceWatch;
class Bridge;

class QtShell : public Shell {
  public:
    QtShell(Bridge& bridge, QQuickWindow& window, AppearanceWatch& appearance);
    ~QtShell() override;

    void request_redraw() override;
    void show_alert(const Alert& alert, std::function<void(AlertAnswer)> answer) override;
    void pick_folders(const FolderPickerRequest& request,
                      std::function<void(PickerAnswer)> answer) override;
    void open_url(const std::string& address) override;
    void reveal_path(const Path& path) override;
    void quit() override;
    void scroll_to_top(ScrollList list) override;
    void scroll_to_row(ScrollList list, std::size_t row) override;
    void focus(const FocusHandle& handle) override;
    void perform_title_bar_double_click() override;
    void schedule(std::chrono::milliseconds delay, std::function<void()> task) override;
    void observe_appearance(std::function<void()> on_change) override;
    WindowAppearance appearance() const override;

  private:
    // Timers, D-Bus calls and dialogs are tied to this object, so they end with the shell.
    std::unique_ptr<QObject> context_;
    QPointer<Bridge> bridge_;
    QPointer<QQuickWindow> window_;
    QPointer<AppearanceWatch> appearance_;
};

}  // namespace vornix

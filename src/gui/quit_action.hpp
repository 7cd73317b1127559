#pragma once
// The application's one action, Quit, and the "Vornix" menu that holds it. The key binding
// lives in the window (an application-wide shortcut) and triggers this action; the menu is a
// real menu bar where the desktop shows one. Owned by the launch; main thread only.

#include <QAction>
#include <QMenuBar>
#include <memory>

namespace vornix {

class QuitAction {
  public:
    QuitAction();
    QAction& action() { return *action_; }

  private:
    std::unique_ptr<QMenuBar> menu_bar_;
    QAction* action_ = nullptr;
};

}  // namespace vornix

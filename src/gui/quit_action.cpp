#include "gui/quit_action.hpp"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace vornix {

QuitAction::QuitAction() : menu_bar_(std::make_unique<QMenuBar>()) {
    // The menu bar owns the menu, and the menu the action.
    QMenu* menu = menu_bar_->addMenu(QStringLiteral("Vornix"));
    action_ = menu->addAction(QStringLiteral("Quit Vornix"));
    action_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::META | Qt::Key_Q)});
    action_->setMenuRole(QAction::NoRole);
    QObject::connect(action_, &QAction::triggered, menu_bar_.get(), [] {
        // After the handler that asked has returned.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    });
}

}  // namespace vornix

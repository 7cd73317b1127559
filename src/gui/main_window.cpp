/*
 * Builds the main window in two steps and ties the view's life to it. The constructor registers
 * the QML types and sets the bridge instance before any QML loads; `open` then loads the
 * interface, sizes the window, attaches the view to the bridge and only then shows it. Hiding the
 * window releases the bridge and emits `closed`.
 */
#include "gui/main_window.hpp"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include "app/main_view.hpp"
#include "gui/appearance_watch.hpp"
#include "gui/bridge.hpp"
#include "gui/leader_dashes.hpp"
#include "gui/panel_shadow.hpp"
#include "gui/qt_shell.hpp"
#include "gui/qt_text.hpp"
#include "view/window_layout.hpp"

// Generated with the QML module; a static library must call it, or the linker drops it.
void qml_register_types_Vornix();

namespace vornix {

void register_gui_types() {
    // A static local is initialised once, so later calls skip the registration.
    static const bool registered = [] {
        qml_register_types_Vornix();
        return true;
    }();
    (void)registered;
}

MainWindow::MainWindow()
    : bridge_(std::make_unique<Bridge>(nullptr)), appearance_(std::make_unique<AppearanceWatch>()) {
    register_gui_types();
    Bridge::set_instance(bridge_.get());
}

MainWindow::~MainWindow() {
    // After a close this is the second release, so `release` has to accept being called twice. It
    // runs before the members are destroyed, while the engine still exists.
    bridge_->release();
}

Status MainWindow::open(const std::vector<Path>& folders) {
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine owns its providers.
    engine_.addImageProvider(QLatin1String(PANEL_SHADOW_PROVIDER), new PanelShadowProvider);
    engine_.addImageProvider(QLatin1String(LEADER_DASHES_PROVIDER), new LeaderDashesProvider);
    engine_.load(QUrl(QStringLiteral("qrc:/qt/qml/Vornix/qml/Main.qml")));
    // `load` returns nothing; a failure shows as an empty list of root objects.
    if (engine_.rootObjects().isEmpty())
        return Error{"The window's interface could not be loaded."};
    window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().constFirst());
    if (!window_) return Error{"The window's interface has no window."};

    window_->setTitle(qtext(WINDOW_TITLE));
    window_->setMinimumSize(QSize(MIN_WINDOW_SIZE.width, MIN_WINDOW_SIZE.height));
    QRect bounds(QPoint(0, 0), QSize(MAIN_WINDOW_SIZE.width, MAIN_WINDOW_SIZE.height));
    // Without a primary screen the bounds keep their corner at 0, 0.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        bounds.moveCenter(screen->availableGeometry().center());
    }
    window_->setGeometry(bounds);

    // The view owns the shell; the shell knows the bridge and the window only weakly.
    auto shell = std::make_shared<QtShell>(*bridge_, *window_, *appearance_);
    bridge_->attach(new_main_view(folders, std::move(shell)));

    connect(window_, &QWindow::visibleChanged, this, [this](bool visible) {
        // `show` below fires this signal too, with true, which must not count as a close.
        if (visible) return;
        bridge_->release();
        Q_EMIT closed();
    });
    window_->show();
    window_->requestActivate();
    bridge_->request_focus();
    return Status::success();
}

}  // namespace vornix

/*
 * Opens the real main window in a temporary home folder and drives it with synthetic input.
 * start_gui_world sets the environment and then creates the single QApplication, in that order
 * because Qt picks its platform plugin while the application is constructed. Fixtures lay out
 * projects on disk, open a window on them and wait for the scan. Waiting pumps the event loop, and
 * the input helpers end with a short settle so the scene can catch up before a test reads it.
 */
#include "gui_harness.hpp"

#include <sys/stat.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdlib>
#include <filesystem>

#include "gui/bundled_fonts.hpp"
#include "gui/leader_dashes.hpp"
#include "gui/panel_shadow.hpp"

namespace vornix::test {

namespace {

// Holds null until start_gui_world fills it, so it may be dereferenced only after that call.
std::unique_ptr<TempDir>& world_root() {
    static std::unique_ptr<TempDir> root;
    return root;
}

// Depth first, and an invisible item hides its whole subtree. When several items share a name, the
// first in child order wins.
QQuickItem* find_visible(QQuickItem* item, const QString& name) {
    if (item == nullptr || !item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find_visible(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Creates the folders and the stub, but only returns the variables. An entry without a value means
// the variable must be removed, not set to empty.
std::map<std::string, std::optional<std::string>> gui_world_env(const TempDir& root,
                                                                const std::string& session_bus) {
    mkdirp(root / "home");
    mkdirp(root / "bin");
    // This stub succeeds and does nothing. Its folder leads PATH, so a launchctl looked up by name
    // finds it before the system's.
    write_text(root / "bin/launchctl", "#!/bin/sh\nexit 0\n");
    ::chmod((root / "bin/launchctl").c_str(), 0755);
    // A runtime directory must be accessible to its owner alone; the explicit chmod gives that
    // mode whatever the umask.
    mkdirp(root / "run");
    ::chmod((root / "run").c_str(), 0700);
    // PATH may be unset, and building a string from a null pointer is undefined, hence the
    // fallback.
    const char* path = std::getenv("PATH");
    return {{"PATH", root / "bin" + ":" + (path ? path : "/usr/bin:/bin")},
            {"HOME", root / "home"},
            // Port 9 (discard) refuses at once: no update check leaves the machine.
            {"VORNIX_UPDATE_URL", "http://127.0.0.1:9/update.json"},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"XDG_RUNTIME_DIR", root / "run"},
            // Without a bus the picker and the reveal fall back to Qt's dialog and a URL.
            {"DBUS_SESSION_BUS_ADDRESS",
             session_bus.empty() ? std::nullopt : std::optional<std::string>(session_bus)}};
}

// Only the first call has an effect. A test that needs its own session bus must call this before
// any helper that starts the world with the default, or its argument is ignored.
void start_gui_world(const std::string& session_bus) {
    static bool started = false;
    if (started) return;
    started = true;
    world_root() = std::make_unique<TempDir>();
    for (const auto& [name, value] : gui_world_env(*world_root(), session_bus)) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    // QApplication keeps references to argc and argv for its whole life, so they cannot be locals.
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: its destructor would run after the thread storage it needs is gone.
    new QApplication(argc, argv);
    // Tests close one window and open another; otherwise closing the last one would ask the
    // application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    (void)load_bundled_fonts();
}

// The world has to be started before the static is initialised, since that reads world_root.
const std::string& gui_home() {
    start_gui_world();
    static const std::string home = *world_root() / "home";
    return home;
}

const std::string& app_folder() {
    static const std::string folder = gui_home() + "/Library/Application Support/Vornix";
    return folder;
}

void write_settings_json(const std::string& json) {
    mkdirp(app_folder());
    write_text(app_folder() + "/auto.json", json);
}

// Clears the whole Library folder, not just the app's own part. A folder that does not exist yet
// is no error.
void reset_app_folder() {
    start_gui_world();
    std::error_code ignored;
    std::filesystem::remove_all(gui_home() + "/Library", ignored);
}

// For example, "shop" with 5 and 90 gives shop/node_modules holding 5 MiB, last touched 90 days
// ago.
void make_node_project(const std::string& root, const std::string& name, std::uint64_t mib,
                       int idle_days) {
    const std::string folder = root + "/" + name;
    write_file(folder + "/package.json", 1, days_ago(idle_days));
    write_file(folder + "/node_modules/pkg/index.js", mib * MiB, days_ago(idle_days));
    // Creating entries in a folder renews its modification time, so the folders are dated after
    // the files are in place.
    set_mtime(folder + "/node_modules/pkg", days_ago(idle_days));
    set_mtime(folder + "/node_modules", days_ago(idle_days));
}

// The condition is tested before the clock, so one that already holds returns true at once. A
// timeout only returns false; the caller must check it. The condition runs many times and should
// tolerate that.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

void settle(std::chrono::milliseconds time) {
    QTest::qWait(static_cast<int>(time.count()));
}

// Sees only dialogs that are Qt widgets. If several are visible, the last one listed is returned.
QFileDialog* visible_file_dialog() {
    QFileDialog* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            found = dialog;
    }
    return found;
}

QFileDialog* wait_for_file_dialog(std::chrono::milliseconds timeout) {
    QFileDialog* found = nullptr;
    wait_until([&] { return (found = visible_file_dialog()) != nullptr; }, timeout);
    return found;
}

// The item's source is pasted into a small QML window, so it must be valid QML text; background
// goes between quotes as a colour. The engine takes ownership of the image providers, which are
// registered before loading so image sources can resolve.
OneItemScene::OneItemScene(const char* item, qreal x, const char* background) {
    engine_.addImageProvider(QLatin1String(PANEL_SHADOW_PROVIDER), new PanelShadowProvider);
    engine_.addImageProvider(QLatin1String(LEADER_DASHES_PROVIDER), new LeaderDashesProvider);
    const QByteArray qml = QByteArray(R"(
        import QtQuick
        Window {
            width: 900
            height: 560
            color: ")") + background +
                           "\"\n" + "Item { x: " + QByteArray::number(x) + "; y: 30\n" + item +
                           "\n}\n}\n";
    // Errors in the QML leave rootObjects empty; value(0) then yields null instead of reading out
    // of range.
    engine_.loadData(qml);
    window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().value(0));
    if (window_ == nullptr) throw std::runtime_error("the scene did not load");
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_)) throw std::runtime_error("not exposed");
}

// The holder is the positioned Item, and its first child is the item under test. Properties set
// here persist into the next draw.
QImage OneItemScene::draw(const std::vector<std::pair<const char*, QVariant>>& properties) {
    QQuickItem* holder = window_->contentItem()->childItems().value(0);
    QQuickItem* item = holder->childItems().value(0);
    for (const auto& [name, value] : properties) item->setProperty(name, value);
    settle(std::chrono::milliseconds(20));
    return window_->grabWindow();
}

// Failures are thrown because ASSERT macros cannot be used in a constructor.
OpenWindow::OpenWindow(const std::vector<Path>& folders) {
    start_gui_world();
    window_ = std::make_unique<MainWindow>();
    const Status opened = window_->open(folders);
    if (!opened) throw std::runtime_error(opened.error());
    if (!QTest::qWaitForWindowExposed(window_->window(), 5000)) {
        throw std::runtime_error("the window was not exposed");
    }
    settle();
}

// Members are destroyed after this body, so events from closing are handled while the MainWindow
// still exists.
OpenWindow::~OpenWindow() {
    if (window_ && window_->window()) window_->window()->close();
    settle(std::chrono::milliseconds(20));
}

QQuickItem* OpenWindow::find(const QString& name) {
    return find_visible(window().contentItem(), name);
}

QQuickItem* OpenWindow::wait_for(const QString& name) {
    QQuickItem* found = nullptr;
    wait_until([&] { return (found = find(name)) != nullptr; }, std::chrono::seconds(5));
    return found;
}

// Settles only after success, so the rows can be built; a timeout returns false straight away.
bool OpenWindow::wait_for_scan() {
    return wait_until(
               [&] {
                   // The view is checked before it is used. Not scanning could also mean not
                   // started, so a recorded duration is required as well.
                   return bridge().view() != nullptr && !view().scanning &&
                          view().last_scan_duration;
               },
               std::chrono::seconds(20)) &&
           (settle(), true);
}

// The click goes to the window at the item's centre, so whatever lies on top there receives it. A
// 40 by 20 item at (100, 50) is clicked at (120, 60).
void OpenWindow::click(QQuickItem* item, int clicks, Qt::KeyboardModifiers modifiers) {
    if (item == nullptr) throw std::runtime_error("no item to click");
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPoint point = centre.toPoint();
    if (clicks == 2) {
        // Both presses of a double click: the first reads as a click, the second as a double.
        QTest::mouseDClick(&window(), Qt::LeftButton, modifiers, point);
    } else {
        // Every count other than 2 ends up here as one click.
        QTest::mouseClick(&window(), Qt::LeftButton, modifiers, point);
    }
    settle(std::chrono::milliseconds(20));
}

void OpenWindow::click(const QString& name, int clicks) {
    QQuickItem* item = wait_for(name);
    if (item == nullptr) throw std::runtime_error("no item named " + name.toStdString());
    click(item, clicks);
}

// sendEvent delivers synchronously and does not take ownership, so the events can live on the
// stack. No text is derived from the key; the caller passes it.
void OpenWindow::press_key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&window(), &press);
    QCoreApplication::sendEvent(&window(), &release);
    settle(std::chrono::milliseconds(10));
}

void OpenWindow::type(const QString& text) {
    for (const QChar c : text) {
        // Qt's codes for letters and digits equal their upper-case ASCII codes: "b" becomes 66,
        // Qt::Key_B, while the text sent stays "b". Other characters travel as text alone.
        const int code = c.toUpper().unicode();
        const auto key = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')
                             ? static_cast<Qt::Key>(code)
                             : Qt::Key_unknown;
        press_key(key, {}, QString(c));
    }
}

QImage OpenWindow::grab() {
    settle();
    return window().grabWindow();
}

// Sizes rise by one MiB, from 2 for p0 to 31 for p29 with a count of 30, so no two projects tie.
// If the scan times out, lines is not assigned, so tests check it first.
ProjectsWindow::ProjectsWindow(int count) {
    reset_app_folder();
    for (int i = 0; i < count; ++i) {
        make_node_project(root.path(), "p" + std::to_string(i), 2 + static_cast<std::uint64_t>(i),
                          1);
    }
    window = std::make_unique<OpenWindow>(std::vector<Path>{root.path()});
    if (window->wait_for_scan()) lines = window->wait_for("lines");
}

QVariant top_row_data(OpenWindow& window, QQuickItem* lines, ResultRole role) {
    // indexAt takes content coordinates, so the scroll offset is added: scrolled to 500, it asks
    // at 520.
    const qreal y = lines->property("contentY").toReal() + 20;
    int row = -1;
    QMetaObject::invokeMethod(lines, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 100),
                              Q_ARG(qreal, y));
    if (row < 0) throw std::runtime_error("no row at the top of the list");
    ResultListModel& results = *window.bridge().results();
    return results.data(results.index(row), static_cast<int>(role));
}

// The ages split the finds: shop, idle for 90 days, is suggested and starts checked, while blog
// and docs count as active. A failed ASSERT here keeps the test body from running.
void ThreeFindsWindow::SetUp() {
    reset_app_folder();
    make_node_project(root.path(), "shop", 5, 90);
    make_node_project(root.path(), "blog", 3, 1);
    make_node_project(root.path(), "docs", 2, 2);
    window = std::make_unique<OpenWindow>(std::vector<Path>{root.path()});
    ASSERT_TRUE(window->wait_for_scan());
    ASSERT_EQ(window->view().items.size(), 3u);
    ASSERT_NE(window->wait_for("lines"), nullptr);
}

// Matches by path, so it does not depend on list order. Look the index up again after items are
// removed.
std::size_t ThreeFindsWindow::index_of(const std::string& project) {
    for (std::size_t i = 0; i < window->view().items.size(); ++i) {
        if (window->view().items[i].item.path == root / project + "/node_modules") return i;
    }
    throw std::runtime_error("no item for " + project);
}

}  // namespace vornix::test

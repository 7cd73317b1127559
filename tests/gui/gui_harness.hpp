#pragma once
// The world the window tests and the screenshot tool run in: the offscreen platform, a Qt
// application made once, HOME in a temporary folder with a stand-in launchctl first on PATH
// and an update address nothing answers, and helpers that open the real main window over a
// fixture tree, find its elements by objectName and click and type through Qt's test events.
// Every wait has a deadline, so nothing here can hang. Main thread only.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_view.hpp"
#include "gui/bridge.hpp"
#include "gui/main_window.hpp"
#include "gui/result_list_model.hpp"
#include "support/temp_tree.hpp"

namespace vornix::test {

inline constexpr std::uint64_t MiB = 1'048'576;

// The environment of a window's world inside `root`: its own home, the offscreen platform, a
// launchctl that does nothing first on PATH, a private runtime folder and an update address
// that refuses at once. Makes the folders and the stand-in; a value of std::nullopt means the
// variable is removed. Without a bus address the window sees no session bus; with one, it uses
// that bus.
std::map<std::string, std::optional<std::string>> gui_world_env(
    const TempDir& root, const std::string& session_bus = {});
// Sets the process up once: that environment, application object, bundled fonts.
void start_gui_world(const std::string& session_bus = {});
// The temporary home folder of this process.
const std::string& gui_home();
// The application folder inside it, where the settings and the history are saved.
const std::string& app_folder();

// Writes the settings file of the sandbox home (its folder created), replacing any earlier.
void write_settings_json(const std::string& json);
// Removes the application folder, so the next window starts with the defaults.
void reset_app_folder();

// A project folder `name` under `root` with a package.json and node_modules of `mib` MiB,
// idle for `idle_days`.
void make_node_project(const std::string& root, const std::string& name, std::uint64_t mib,
                       int idle_days);

// Processes events until `done` holds or `timeout` passes; whether it held.
bool wait_until(const std::function<bool()>& done,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Lets the event loop run for a while (queued frames, layouts, polls).
void settle(std::chrono::milliseconds time = std::chrono::milliseconds(50));
// The Qt file dialog on screen, or none; and the same once one is up, or none at the deadline.
QFileDialog* visible_file_dialog();
QFileDialog* wait_for_file_dialog(std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A window of one background colour holding one QML item at (x, 30), with the window's image
// providers, to compare how two items draw.
class OneItemScene {
  public:
    OneItemScene(const char* item, qreal x, const char* background);

    // Sets the item's properties and grabs the window once it has drawn them.
    QImage draw(const std::vector<std::pair<const char*, QVariant>>& properties);

  private:
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

class OpenWindow {
  public:
    explicit OpenWindow(const std::vector<Path>& folders = {});
    ~OpenWindow();

    Vornix& view() { return *bridge().view(); }
    Bridge& bridge() { return window_->bridge(); }
    QQuickWindow& window() { return *window_->window(); }
    QQmlApplicationEngine& engine() { return window_->engine(); }
    MainWindow& main_window() { return *window_; }

    // The visible item with that objectName, or null.
    QQuickItem* find(const QString& name);
    // Waits for a visible item of that name.
    QQuickItem* wait_for(const QString& name);
    // Waits until the scan has ended and a frame has shown it.
    bool wait_for_scan();

    void click(QQuickItem* item, int clicks = 1, Qt::KeyboardModifiers modifiers = {});
    void click(const QString& name, int clicks = 1);
    void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void type(const QString& text);
    // Grabs the window as drawn now.
    QImage grab();

  private:
    std::unique_ptr<MainWindow> window_;
};

// A window over `count` finds: projects p0, p1, ... with node_modules of 2, 3, ... MiB, idle a
// day, scanned, with the result list on screen as `lines` (null if the scan or list never came).
struct ProjectsWindow {
    explicit ProjectsWindow(int count);

    TempDir root;
    std::unique_ptr<OpenWindow> window;
    QQuickItem* lines = nullptr;
};

// The `role` data of the result row drawn at the top of the list `lines` of `window`; throws
// when no row is drawn there.
QVariant top_row_data(OpenWindow& window, QQuickItem* lines, ResultRole role);

// A window over three finds of `root`: shop (5 MiB, idle 90 days) is suggested and starts
// checked; blog (3 MiB) and docs (2 MiB) are active projects. The list is on screen.
class ThreeFindsWindow : public ::testing::Test {
  protected:
    void SetUp() override;

    // The index of the project's node_modules among the items.
    std::size_t index_of(const std::string& project);

    TempDir root;
    std::unique_ptr<OpenWindow> window;
};

}  // namespace vornix::test

// The window run the way the program runs it (run_window over the folders given), with a
// driver that presses Ctrl+Q while a scan or a clear of those folders is still running, so that
// a test can watch how the process ends. It prints the moment it pressed the key at: "quit
// while scanning", "quit while clearing", or what it found instead. The environment (HOME, the
// offscreen platform) comes from the test; it refuses to run unless HOME and every folder lie
// inside one test's temporary folder, because it clears what it finds.
//
// window_quit_probe scan FOLDER...  quits once the walk of the folders has reported progress
// window_quit_probe clear FOLDER...  scans the folders, clears every find permanently and quits
//                                    while the clear runs

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/clear_commands.hpp"
#include "gui/bridge.hpp"
#include "gui/launch.hpp"
#include "platform/file_system.hpp"

namespace {

constexpr qint64 DEADLINE_MS = 30'000;
constexpr unsigned PROBE_LIFETIME_S = 60;

bool clear_mode = false;
bool clear_started = false;

QWindow* shown_window() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) return window;
    }
    return nullptr;
}

void press_quit(QTimer& timer, QWindow& window, const char* moment) {
    timer.stop();
    std::printf("quit %s\n", moment);
    std::fflush(stdout);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
}

// One look at the window, from its event loop.
void drive(QTimer& timer, const QElapsedTimer& since_start) {
    QWindow* window = shown_window();
    if (window == nullptr) return;
    vornix::Bridge* bridge = vornix::Bridge::create(nullptr, nullptr);
    if (bridge == nullptr || bridge->view() == nullptr) return;
    vornix::Vornix& view = *bridge->view();
    if (since_start.elapsed() > DEADLINE_MS) return press_quit(timer, *window, "at the deadline");
    const bool scan_ended = !view.scanning && view.last_scan_duration.has_value();

    if (!clear_mode) {
        if (scan_ended) return press_quit(timer, *window, "after the scan had ended");
        if (view.folders_scanned > 0) press_quit(timer, *window, "while scanning");
        return;
    }
    if (!clear_started) {
        if (!scan_ended) return;
        if (view.items.empty()) return press_quit(timer, *window, "with nothing to clear");
        clear_started = true;
        bridge->act([](vornix::Vornix& v) {
            v.clear_permanent = true;
            for (vornix::ViewItem& item : v.items) item.checked = true;
            vornix::confirm_clear(v);
        });
        bridge->alert()->answer(0);
        return;
    }
    // The label stays until the poll applies the clear's result; the first find's folder goes
    // only at the clear's end.
    const bool clearing = view.operation_label.has_value() &&
                          vornix::path_status_no_follow(view.items.front().item.path).ok();
    press_quit(timer, *window, clearing ? "while clearing" : "after the clear had ended");
}

void start_driver() {
    // Runs inside the application object's constructor; the driver starts with the event loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            static QElapsedTimer since_start;
            since_start.start();
            auto* timer = new QTimer(QCoreApplication::instance());
            QObject::connect(timer, &QTimer::timeout, timer,
                             [timer] { drive(*timer, since_start); });
            timer->start(5);
        },
        Qt::QueuedConnection);
}

// Whether HOME is "{sandbox}/home" for a test's temporary folder and every folder lies inside
// that sandbox.
bool inside_one_sandbox(const std::vector<std::string>& folders) {
    const char* home = std::getenv("HOME");
    if (home == nullptr) return false;
    const std::string_view path(home);
    if (!path.ends_with("/home") || path.find("/..") != std::string_view::npos) return false;
    const std::string sandbox(path.substr(0, path.size() - 5));
    if (sandbox.find("/vornix-test-") == std::string::npos) return false;
    for (const std::string& folder : folders) {
        if (!folder.starts_with(sandbox + "/") || folder.find("/..") != std::string::npos)
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "scan") != 0 && std::strcmp(argv[1], "clear") != 0)) {
        std::fputs("usage: window_quit_probe scan|clear FOLDER...\n", stderr);
        return 2;
    }
    clear_mode = std::strcmp(argv[1], "clear") == 0;
    const std::vector<std::string> folders(argv + 2, argv + argc);
    if (!inside_one_sandbox(folders)) {
        std::fputs("window_quit_probe: HOME and the folders must lie in a test's sandbox\n",
                   stderr);
        return 2;
    }
    // A worker's sanitizer report can deadlock with a process that is ending; the alarm ends
    // such a probe, so that its test fails instead of leaving it behind.
    ::alarm(PROBE_LIFETIME_S);
    qAddPreRoutine(start_driver);
    // What main does with the window's status: an end that comes back here runs the static
    // destructors under the workers the window abandoned.
    return vornix::run_window(1, argv, folders);
}

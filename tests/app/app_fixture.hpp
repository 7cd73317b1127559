#pragma once
// The world the controller tests run in. Before the first test, HOME points into a temporary
// folder, a stand-in launchctl comes first on PATH and VORNIX_UPDATE_URL points at a loopback
// server; all of it is set once, before any thread runs. Each test gets a fresh application
// folder and fixture trees inside HOME. The helpers here refuse to scan drives, auto-clean,
// preview or confirm a clear that could reach outside that folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/clear_commands.hpp"
#include "app/fake_shell.hpp"
#include "app/main_view.hpp"
#include "app/scan_control.hpp"
#include "common/path.hpp"
#include "store/settings.hpp"
#include "support/temp_tree.hpp"
#include "update/loopback_server.hpp"

namespace vornix::test {

inline constexpr std::uint64_t MiB = 1'048'576;

class AppEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        root_ = std::make_unique<TempDir>();
        mkdirp(home());
        mkdirp(bin());
        write_text(bin() + "/launchctl",
                   "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$HOME/launchctl.log\"\n"
                   "answer=\"$HOME/launchctl-$1.sh\"\n"
                   "if [ -f \"$answer\" ]; then . \"$answer\"; fi\nexit 0\n");
        ::chmod((bin() + "/launchctl").c_str(), 0755);
        const char* path = std::getenv("PATH");
        ::setenv("PATH", (bin() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
        ::setenv("HOME", home().c_str(), 1);
        server_ = std::make_unique<LoopbackServer>();
        ::setenv("VORNIX_UPDATE_URL", server_->url("/update.json").c_str(), 1);
    }
    void TearDown() override {
        server_.reset();
        root_.reset();
    }

    std::string home() const { return *root_ / "home"; }
    std::string bin() const { return *root_ / "bin"; }
    const TempDir& root() const { return *root_; }
    LoopbackServer& server() { return *server_; }

  private:
    std::unique_ptr<TempDir> root_;
    std::unique_ptr<LoopbackServer> server_;
};

inline AppEnvironment* const app_environment =
    static_cast<AppEnvironment*>(::testing::AddGlobalTestEnvironment(new AppEnvironment));

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        std::error_code ignored;
        for (const char* name : {"Library", "Downloads", "Desktop", ".npm", "launchctl.log",
                                 "launchctl-load.sh", "launchctl-unload.sh", "launchctl-list.sh"}) {
            std::filesystem::remove_all(home() + "/" + name, ignored);
        }
        tree_ = home() + "/t" + std::to_string(++counter);
        mkdirp(tree_);
        Settings settings;
        settings.check_updates = false;  // the tests that want the start-up check switch it on
        save_settings(settings);
        shell = std::make_shared<FakeShell>();
    }

    void TearDown() override {
        // Every job and scan a test started has ended, so nothing runs into the next test.
        for (const auto& weak : views_) {
            if (const auto view = weak.lock(); view && view->scan) wait_until_done(*view->scan);
        }
        for (const ScanHandle& scan : abandoned_) wait_until_done(scan);
    }

    std::string home() const { return app_environment->home(); }
    const std::string& tree() const { return tree_; }
    bool inside_sandbox(const std::string& path) const {
        return path_starts_with(path, app_environment->root().path());
    }

    // A project folder with a package.json `idle` days old and node_modules of `mib` MiB.
    std::string project(const std::string& name, int idle, std::uint64_t mib) {
        const std::string folder = tree_ + "/" + name;
        write_file(folder + "/package.json", 1, days_ago(idle));
        write_file(folder + "/node_modules/x", mib * MiB);
        return folder + "/node_modules";
    }

    // The window's view as the toolkit makes it, settled once its start-up agent check is in.
    std::shared_ptr<Vornix> open_view(const std::vector<Path>& folders = {}) {
        for (const Path& folder : folders) require_inside(folder);
        auto view = new_main_view(folders, shell);
        views_.push_back(view);
        if (view->scan) abandoned_.push_back(*view->scan);
        EXPECT_TRUE(poll_until(*view, [&] { return view->agent_installed.has_value(); }));
        return view;
    }

    // A view record without start-up work, for handlers that need no jobs.
    std::shared_ptr<Vornix> bare_view() {
        auto view = std::make_shared<Vornix>();
        view->self = view;
        view->shell = shell;
        view->job_queue = std::make_shared<JobQueue>();
        view->settings = load_settings();
        return view;
    }

    // A bare view whose scan runs with no workers: the test pushes the finds itself.
    std::shared_ptr<Vornix> view_with_open_scan(ScanHandle& scan) {
        auto view = bare_view();
        scan = ScanHandle{std::make_shared<ScanState>(), std::make_shared<StopFlag>(false)};
        view->scan = scan;
        view->scanning = true;
        view->scan_started = std::chrono::steady_clock::now();
        return view;
    }

    // Runs poll passes (the scheduled callbacks) until `done` holds or ten seconds pass.
    bool poll_until(Vornix& view, const std::function<bool()>& done) {
        (void)view;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            shell->run_scheduled();
        }
        return true;
    }

    bool scan_finished(Vornix& view) {
        return poll_until(view, [&] { return !view.scanning; });
    }

    // Scans only drives whose switched-on mounts all lie in the sandbox.
    void scan_drives(Vornix& view, std::vector<Drive> drives) {
        for (std::size_t i = 0; i < drives.size(); ++i) {
            const bool on =
                drives.size() == view.drive_enabled.size() ? view.drive_enabled[i] : true;
            if (on) require_inside(drives[i].mount);
        }
        if (view.scan) abandoned_.push_back(*view.scan);
        scan_selected_drives_from(view, std::move(drives));
    }

    void start_folder_scan(Vornix& view, const std::vector<Path>& roots) {
        for (const Path& root : roots) require_inside(root);
        if (view.scan) abandoned_.push_back(*view.scan);
        start_scan(view, roots, false);
    }

    // Presses the first button of the newest alert, refusing when that could clear or
    // auto-clean anything outside the sandbox.
    void confirm_newest_alert(Vornix& view) {
        ASSERT_FALSE(shell->alerts.empty());
        const Alert& alert = shell->alerts.back();
        if (alert.message == "Run auto-clean now?") {
            require_sandboxed_folders(view);
        } else {
            for (const ViewItem& item : view.items) {
                if (item.checked) require_inside(item.item.path);
            }
        }
        shell->answer_alert(shell->alerts.size() - 1, 0);
    }

    void preview(Vornix& view) {
        require_sandboxed_folders(view);
        on_preview(view);
    }

    void require_sandboxed_folders(const Vornix& view) {
        if (view.settings.folders.empty()) {
            ADD_FAILURE() << "refused: an auto-clean without folders would cover every drive";
            std::abort();
        }
        for (const Path& folder : view.settings.folders) require_inside(folder);
    }

    void require_inside(const std::string& path) {
        if (!inside_sandbox(path)) {
            ADD_FAILURE() << "refused: " << path << " lies outside the sandbox";
            std::abort();
        }
    }

    static void wait_until_done(const ScanHandle& scan) {
        for (int i = 0; i < 5000; ++i) {
            {
                const std::lock_guard lock(scan.state->mutex);
                if (scan.state->done) return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::shared_ptr<FakeShell> shell;

  private:
    std::string tree_;
    std::vector<std::weak_ptr<Vornix>> views_;
    std::vector<ScanHandle> abandoned_;
};

}  // namespace vornix::test

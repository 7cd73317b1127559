// The window's start-up, its background jobs and its scans, with real threads over temporary
// trees, the stand-in launchctl and the loopback update server.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <latch>

#include "app/app_fixture.hpp"
#include "app/clear_commands.hpp"
#include "app/frame_stages.hpp"
#include "app/jobs.hpp"
#include "app/poll.hpp"
#include "app/update_commands.hpp"
#include "main/headless_auto_clean.hpp"
#include "store/history.hpp"
#include "store/run_lock.hpp"
#include "update/update_check.hpp"

namespace vornix::test {
namespace {

using ViewJobs = AppTest;

// Runs the window with real job and scan threads and checks what they leave in the view, on disk
// and in the history. Threads do not change the view themselves: their results wait until a poll
// pass, run here by the fake shell on the test's thread, applies them. A test can therefore check
// the state right after a command, then wait with poll_until() for the outcome. Where the view is
// not the subject, the job functions and the headless run are called directly. Auto-clean folders
// and scan roots have to lie in the sandbox.
std::vector<std::string> paths_of(const Vornix& view) {
    std::vector<std::string> out;
    for (const ViewItem& item : view.items) out.push_back(item.item.path);
    return out;
}

TEST_F(ViewJobs, StartsWithoutAScan) {
    Settings settings = load_settings();
    settings.enabled = false;
    save_settings(settings);
    // The server is shared by the whole test program and keeps counting, so the test compares with
    // the count from before the window opened.
    const std::size_t requests_before = app_environment->server().requests().size();
    auto view = open_view();
    EXPECT_FALSE(view->scan.has_value());
    EXPECT_FALSE(view->scanning);
    EXPECT_TRUE(view->all_drives);
    EXPECT_TRUE(view->items.empty());
    EXPECT_EQ(view->drive_enabled, std::vector<bool>(view->drives.size(), true));
    EXPECT_FALSE(view->clear_permanent);
    EXPECT_EQ(view->update_state, UpdateState{Idle{}});
    // The agent check has run and answered: false is a result here, while no value would mean it
    // is still pending.
    EXPECT_EQ(view->agent_installed, false);
    EXPECT_EQ(view->home, home());
    // The poll loop is one task that schedules itself again, so more than one waiting task would
    // mean a second loop.
    ASSERT_EQ(shell->tasks.size(), 1u);
    EXPECT_EQ(shell->tasks[0].delay, UI_POLL_INTERVAL);
    // With update checks switched off nothing asks the update server, now or a little later.
    for (int i = 0; i < 25; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        shell->run_scheduled();
    }
    EXPECT_EQ(app_environment->server().requests().size(), requests_before);
    EXPECT_EQ(view->update_state, UpdateState{Idle{}});

    // Starts the redraw count afresh. The waiting poll task survives this, as the next line still
    // runs it.
    shell->forget_calls();
    shell->run_scheduled();  // nothing changed: no redraw
    EXPECT_EQ(shell->redraws, 0);
    shell->change_appearance(WindowAppearance::Dark);
    EXPECT_EQ(shell->redraws, 1);
    // The view takes over the new appearance by the time a frame has been prepared, so the stages
    // run before dark is read.
    run_frame_stages(*view);
    EXPECT_TRUE(view->dark);

    const std::weak_ptr<Vornix> weak = view;
    view.reset();
    // The scheduled task and the appearance callback must not own the view, or closing the window
    // would leave it alive and polling.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(shell->run_scheduled(), 1u);  // the pass finds no view and ends the loop
    EXPECT_EQ(shell->tasks.size(), 0u);
    // The view is gone but the shell can still report a change; the callback has to cope with
    // that. Getting past this call is the check.
    shell->change_appearance(WindowAppearance::Light);
}

TEST_F(ViewJobs, StartUpAgentCheckInstallsWhenSwitchedOn) {
    Settings settings = load_settings();
    settings.enabled = true;
    save_settings(settings);
    // Not open_view(), which would poll until the agent's answer is in and so hide the state
    // before it.
    auto view = new_main_view({}, shell);
    // The job may already have answered, but only a poll pass applies its answer.
    EXPECT_EQ(view->agent_installed, std::nullopt);
    ASSERT_TRUE(poll_until(*view, [&] { return view->agent_installed.has_value(); }));
    EXPECT_EQ(view->agent_installed, true);
    EXPECT_TRUE(exists_no_follow(home() + "/Library/LaunchAgents/com.vornix.autoclean.plist"));
}

TEST_F(ViewJobs, FolderArgumentsAreScannedWithoutTheGlobalWorker) {
    const std::string old_one = project("old", 90, 2);
    const std::string fresh = project("fresh", 1, 3);
    write_file(home() + "/.npm/_cacache/x", 2 * MiB);  // a package cache the drives scan would find
    auto view = open_view({tree() + "/old", tree() + "/fresh"});
    EXPECT_FALSE(view->all_drives);
    ASSERT_TRUE(scan_finished(*view));
    // Finds are listed largest first: fresh with 3 MiB comes before old with 2 MiB. The exact list
    // also shows that the npm cache was not looked at.
    EXPECT_EQ(paths_of(*view), (std::vector<std::string>{fresh, old_one}));
    // Recently used folders are listed but not preselected: the one idle for 1 day is unchecked,
    // the one idle for 90 days is checked.
    EXPECT_FALSE(view->items[0].checked);
    EXPECT_TRUE(view->items[1].checked);
    EXPECT_TRUE(view->last_scan_duration.has_value());
}

TEST_F(ViewJobs, ANewScanReplacesTheRunningOne) {
    const std::string a = project("a", 90, 2);
    const std::string b = project("b", 90, 2);
    auto view = open_view();
    // Leftovers from earlier work, set so that the test can see the start of a scan clear them.
    view->settings_open = true;
    view->status = "Cleared 1 (1 B), 1 failed: x.";
    start_folder_scan(*view, {tree() + "/a"});
    EXPECT_FALSE(view->settings_open);
    EXPECT_EQ(view->status, std::nullopt);
    start_folder_scan(*view, {tree() + "/b"});
    // The list is emptied when the scan starts, not when its first find arrives, so old finds are
    // not offered under the new scan.
    EXPECT_TRUE(view->items.empty());
    ASSERT_TRUE(scan_finished(*view));
    // Finds of the replaced scan must not show up here, however late its threads finish.
    EXPECT_EQ(paths_of(*view), std::vector<std::string>{b});

    // Stopped and replaced before the stopped one reported done: the new one starts at once.
    start_folder_scan(*view, {tree() + "/a"});
    // Copies the handle because the next start replaces view->scan. Its shared pointers keep the
    // old scan's stop flag readable.
    const ScanHandle stopped = *view->scan;
    stop_scan(*view);
    start_folder_scan(*view, {tree() + "/b"});
    EXPECT_TRUE(stopped.cancel->load());
    // The stopped scan may still report that it is done; that must not end the scanning state of
    // its successor.
    EXPECT_TRUE(view->scanning);
    EXPECT_TRUE(view->items.empty());
    ASSERT_TRUE(scan_finished(*view));
    EXPECT_EQ(paths_of(*view), std::vector<std::string>{b});

    stop_scan(*view);  // after the end: nothing visible changes
    shell->run_scheduled();
    EXPECT_EQ(paths_of(*view), std::vector<std::string>{b});

    start_folder_scan(*view, {tree()});
    stop_scan(*view);
    // How much was found before the stop depends on timing, so just the end of the scan and its
    // duration are checked.
    ASSERT_TRUE(scan_finished(*view));  // a stopped scan still ends the scanning state
    EXPECT_TRUE(view->last_scan_duration.has_value());
}

TEST_F(ViewJobs, DrivesScanWithEveryDriveOffCoversOnlyCaches) {
    // Lies below both mounts used here, so if either drive were scanned despite its switch, this
    // folder would turn up outside the cache path.
    project("p", 90, 2);
    write_file(home() + "/.npm/_cacache/x", 2 * MiB);
    auto view = open_view();
    const std::vector<Drive> drives = {{tree(), "One", 0, 0, false},
                                       {tree() + "/p", "Two", 0, 0, true}};
    view->drives = drives;
    // Two switches for two drives. The count is what decides whether switches are kept, so it has
    // to match the list passed to the scan.
    view->drive_enabled = {false, false};
    scan_drives(*view, drives);  // same count: the switches keep their values
    EXPECT_EQ(view->drive_enabled, (std::vector<bool>{false, false}));
    EXPECT_TRUE(view->all_drives);
    ASSERT_TRUE(scan_finished(*view));
    // Without this an empty result would pass the loop below unnoticed.
    ASSERT_FALSE(view->items.empty());
    for (const ViewItem& item : view->items) {
        EXPECT_TRUE(path_starts_with(item.item.path, home() + "/.npm")) << item.item.path;
    }

    // One drive against two switches: the old values cannot be matched to drives, so they are
    // replaced by a list with each drive on.
    scan_drives(*view, {drives[1]});  // another count: all on again
    EXPECT_EQ(view->drive_enabled, std::vector<bool>{true});
    ASSERT_TRUE(scan_finished(*view));
    // The cache is found again as well, so the test looks for the project's folder among the items
    // instead of comparing the list.
    EXPECT_TRUE(std::any_of(view->items.begin(), view->items.end(), [&](const ViewItem& item) {
        return item.item.path == tree() + "/p/node_modules";
    }));
}

TEST_F(ViewJobs, ClearingTheCheckedItems) {
    const std::string a = project("a", 90, 3);
    const std::string b = project("b", 90, 2);
    const std::string c = project("c", 1, 1);
    auto view = open_view({tree()});
    ASSERT_TRUE(scan_finished(*view));
    ASSERT_EQ(paths_of(*view), (std::vector<std::string>{a, b, c}));
    // c was used a day ago and so is not preselected, unlike a and b. Checking it brings the
    // question to 3 + 2 + 1 = 6 MB.
    view->items[2].checked = true;
    view->clear_permanent = true;
    std::filesystem::remove_all(b);  // gone behind the window's back: its clear fails

    confirm_clear(*view);
    ASSERT_EQ(shell->alerts.size(), 1u);
    // b is already gone but still counts: the question adds up the sizes found by the scan and
    // does not look at the disk again.
    EXPECT_EQ(shell->alerts[0].message, "Permanently delete 3 items (6.00 MB)?");
    view->items[2].checked = false;  // what is checked when the answer comes counts
    confirm_newest_alert(*view);
    EXPECT_EQ(view->operation_label, "Clearing 2 items…");
    // A second clear at this point could be handed the same paths as the running one.
    confirm_clear(*view);  // refused while the clear runs
    EXPECT_EQ(shell->alerts.size(), 1u);

    // The label goes away in the poll pass that applies the job's result, so list and status are
    // up to date once it is gone.
    ASSERT_TRUE(poll_until(*view, [&] { return !view->operation_label; }));
    EXPECT_FALSE(exists_no_follow(a));
    EXPECT_TRUE(exists_no_follow(c));
    // Just what was really cleared leaves the list. b failed and stays, still checked, so the user
    // can see it and try again.
    EXPECT_EQ(paths_of(*view), (std::vector<std::string>{b, c}));
    EXPECT_TRUE(view->items[0].checked);
    ASSERT_TRUE(view->status.has_value());
    // The amount covers a alone. The reason for b's failure comes from the system and is left out
    // of the comparison.
    EXPECT_TRUE(view->status->starts_with("Cleared 1 (3.00 MB), 1 failed: ")) << *view->status;
    EXPECT_TRUE(view->status->ends_with(". Some files may be in use or need admin rights."));
    EXPECT_TRUE(view->status_is_error);
}

// A pair as the window hands it over: with what its path leads to now.
ClearPair found_pair(const std::string& path, std::uint64_t size) {
    struct stat st {};
    ClearPair pair{path, size, std::nullopt};
    // lstat() describes a symbolic link itself, not its target. If the path does not exist the
    // identity stays empty, and the pair still goes to the job, which has to report it as failed.
    if (::lstat(path.c_str(), &st) == 0) pair.identity = file_identity(st);
    return pair;
}

TEST_F(ViewJobs, ClearJobCountsOnlyWhatWasCleared) {
    write_file(tree() + "/one", 10);
    write_file(tree() + "/two", 20);
    // Neither path exists, so the 5 and 6 bytes they claim must not be counted as freed.
    const Cleared all_failed =
        clear_job({found_pair(tree() + "/none", 5), found_pair(tree() + "/nothing", 6)}, true);
    EXPECT_TRUE(all_failed.cleared.empty());
    EXPECT_EQ(all_failed.bytes, 0u);
    EXPECT_EQ(all_failed.failed.size(), 2u);
    // The missing path stands in the middle to show that a failure does not stop the job. Of 10 +
    // 5 + 20 bytes, 30 are counted.
    const Cleared some =
        clear_job({found_pair(tree() + "/one", 10), found_pair(tree() + "/none", 5),
                   found_pair(tree() + "/two", 20)},
                  true);
    EXPECT_EQ(some.cleared, (std::vector<std::string>{tree() + "/one", tree() + "/two"}));
    EXPECT_EQ(some.bytes, 30u);
    ASSERT_EQ(some.failed.size(), 1u);
    EXPECT_EQ(some.failed[0].path, tree() + "/none");
    const Cleared none = clear_job({}, false);
    EXPECT_TRUE(none.cleared.empty() && none.failed.empty());
}

TEST_F(ViewJobs, PreviewAndRunNow) {
    const std::string old_one = project("old", 90, 2);
    const std::string fresh = project("fresh", 1, 2);
    auto view = open_view();
    // An empty list would stand for every drive; the fixture's helpers abort the test program in
    // that case.
    view->settings.folders = {tree()};
    save_settings(view->settings);

    preview(*view);
    EXPECT_EQ(view->auto_clean_busy, "Scanning…");
    ASSERT_TRUE(poll_until(*view, [&] { return !view->auto_clean_busy; }));
    ASSERT_TRUE(view->preview.has_value());
    // Just the project idle for 90 days qualifies; the one used yesterday is left out by the age
    // rule.
    ASSERT_EQ(view->preview->size(), 1u);
    EXPECT_EQ((*view->preview)[0].path, old_one);
    // A preview runs the same selection but must leave the files alone.
    EXPECT_TRUE(exists_no_follow(old_one));

    confirm_auto_clean_now(*view);
    ASSERT_EQ(shell->alerts.size(), 1u);
    confirm_newest_alert(*view);
    EXPECT_EQ(view->auto_clean_busy, "Cleaning…");
    ASSERT_TRUE(poll_until(*view, [&] { return !view->auto_clean_busy; }));
    EXPECT_EQ(view->status, "Auto-clean cleared 1 items (2.00 MB).");
    // The preview listed what has now been cleared, so it is dropped with the run's result.
    EXPECT_EQ(view->preview, std::nullopt);
    ASSERT_EQ(view->history.size(), 1u);
    // Started from the window, so the history marks it as not scheduled.
    EXPECT_FALSE(view->history[0].scheduled);
    EXPECT_FALSE(exists_no_follow(old_one));
    EXPECT_TRUE(exists_no_follow(fresh));
}

// The run the window's auto-clean job posts, waited for without a poll.
std::optional<vornix::Run> next_auto_clean_run(JobQueue& queue) {
    // Waits at least ten seconds in steps of 2 ms. Since this takes the event itself, no view may
    // be polling the same queue.
    for (int i = 0; i < 5000; ++i) {
        std::vector<JobEvent> events = take_job_events(queue);
        if (!events.empty()) {
            EXPECT_EQ(events.size(), 1u);
            if (auto* done = std::get_if<AutoCleanDone>(&events[0])) return std::move(done->run);
            ADD_FAILURE() << "not an AutoCleanDone event";
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "no event";
    return std::nullopt;
}

// What a headless run in this process printed on each stream.
struct Printed {
    std::string out;
    std::string err;
};

Printed headless_auto_clean(const std::vector<std::string>& args) {
    char* out_text = nullptr;
    char* err_text = nullptr;
    std::size_t out_size = 0;
    std::size_t err_size = 0;
    // A memory stream allocates its own buffer and sets pointer and size when it is flushed or
    // closed, so neither may be read before the fclose() calls below.
    std::FILE* out = ::open_memstream(&out_text, &out_size);
    std::FILE* err = ::open_memstream(&err_text, &err_size);
    run_headless_auto_clean(args, out, err);
    std::fclose(out);
    std::fclose(err);
    // Copies by length, so the text is complete whatever bytes it holds. The buffers belong to the
    // caller after closing and are freed once copied.
    Printed printed{std::string(out_text, out_size), std::string(err_text, err_size)};
    std::free(out_text);
    std::free(err_text);
    return printed;
}

// A scheduled run and the window's run released together: every run that says it ran is in the
// history, and they never run side by side (the later one would select the same finds and fail
// to clear them). A forced headless run that meets the window's run says why it did nothing.
TEST_F(ViewJobs, AWindowRunAndAHeadlessRunReleasedTogetherAreBothRecorded) {
    Settings settings = load_settings();
    settings.permanent = true;
    settings.folders = {tree()};
    // There is no view here for the usual guard to inspect, so the folders are checked directly
    // before anything can clear them.
    for (const Path& folder : settings.folders) require_inside(folder);
    // The headless run is given no settings and has to load them from disk, while the window's job
    // gets them as an argument. Both must work from the same rules.
    save_settings(settings);

    constexpr int ROUNDS = 10;  // at most 20 runs: the history keeps 30
    std::size_t said_they_ran = 0;
    std::uint64_t cleared = 0;
    std::uint64_t failed = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        // Built anew at the same path each round, as the round before cleared it. There is exactly
        // one find for the two runs to compete for.
        const std::string leftover = project("p", 90, 2);
        const auto queue = std::make_shared<JobQueue>();
        // A latch can be used once, so every round needs its own. It lets both threads go when the
        // second one arrives.
        std::latch release(2);
        Printed headless;
        std::thread scheduled([&] {
            release.arrive_and_wait();
            headless = headless_auto_clean({"--force"});
        });
        release.arrive_and_wait();
        spawn_auto_clean_now_job(settings, queue);
        // The headless output is written by that thread, so it may be read just after the join.
        // Joining before the assertions also means that a failed one cannot leave a running thread
        // behind.
        scheduled.join();
        const std::optional<vornix::Run> window = next_auto_clean_run(*queue);
        ASSERT_TRUE(window.has_value());

        // The window's run waits for the lock instead of giving up, so it has no reason to note in
        // any round.
        EXPECT_EQ(window->note, std::nullopt);
        if (!window->note) {
            ++said_they_ran;
            cleared += window->items;
            failed += window->failed;
        }
        // Which run gets the lock first is up to timing, so both endings are accepted: silence on
        // the output with the reason on the error stream, or a summary line and no error.
        if (headless.out.empty()) {
            EXPECT_EQ(headless.err,
                      "auto-clean: nothing cleared, another run holds the run lock\n");
        } else {
            EXPECT_EQ(headless.err, "");
            ++said_they_ran;
            const std::vector<vornix::Run> runs = load_history();
            ASSERT_FALSE(runs.empty());
            // The window's own runs are not marked scheduled, so the flag picks out the headless
            // ones. Taking the first match counts on the newest run standing first in the history.
            const auto recorded = std::find_if(runs.begin(), runs.end(),
                                               [](const vornix::Run& r) { return r.scheduled; });
            ASSERT_NE(recorded, runs.end());
            EXPECT_EQ(headless.out, auto_clean_summary_line(*recorded));
            cleared += recorded->items;
            failed += recorded->failed;
        }
        EXPECT_FALSE(exists_no_follow(leftover));
        // Checked after each round, so a lost record shows up in the round where two runs
        // overwrote each other.
        EXPECT_EQ(load_history().size(), said_they_ran);
    }
    // One find per round, cleared by one of the two runs: 10 in total. Overlapping runs would both
    // select it, and the slower one would count a failure.
    EXPECT_EQ(cleared, static_cast<std::uint64_t>(ROUNDS));
    EXPECT_EQ(failed, 0u);
}

// While another run holds the lock the window's run waits, then scans and clears; without any
// lock it clears nothing and says why.
TEST_F(ViewJobs, RunNowWaitsForTheRunLockAndSaysWhenThereIsNone) {
    const std::string old_one = project("old", 90, 2);
    auto view = open_view();
    view->settings.folders = {tree()};
    view->settings.permanent = true;
    save_settings(view->settings);

    {
        // Stands in for another run. The lock is given back when this block ends, which lets the
        // waiting job go on.
        RunLock other;
        ASSERT_EQ(lock_auto_clean_runs(other, LockWait::No).outcome, LockOutcome::Acquired);
        confirm_auto_clean_now(*view);
        confirm_newest_alert(*view);
        // Long enough for a run that did not wait to have scanned and cleared.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
        while (std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Poll passes go on while waiting, so a run that had ignored the lock would have its
            // result applied and the label cleared.
            shell->run_scheduled();
        }
        EXPECT_EQ(view->auto_clean_busy, "Cleaning…");
        EXPECT_TRUE(exists_no_follow(old_one));
    }
    ASSERT_TRUE(poll_until(*view, [&] { return !view->auto_clean_busy; }));
    EXPECT_EQ(view->status, "Auto-clean cleared 1 items (2.00 MB).");
    EXPECT_FALSE(exists_no_follow(old_one));
    ASSERT_EQ(view->history.size(), 1u);

    // The application folder cannot be made: nothing can be locked.
    const std::string again = project("again", 90, 2);
    // Removes the lock's folder and puts a plain file in its place. Making anything below a file
    // fails with ENOTDIR, which is error 20.
    std::filesystem::remove_all(home() + "/Library");
    write_file(home() + "/Library/Application Support/Vornix", 0);
    confirm_auto_clean_now(*view);
    confirm_newest_alert(*view);
    ASSERT_TRUE(poll_until(*view, [&] { return !view->auto_clean_busy; }));
    EXPECT_EQ(view->status,
              "Auto-clean cleared nothing: the run lock could not be taken (Not a directory (os "
              "error 20)).");
    EXPECT_TRUE(view->status_is_error);
    // Without the lock the run must not clear, as it could not tell whether another run is at
    // work.
    EXPECT_TRUE(exists_no_follow(again));
    // The view held one run before. The list is empty now because the stored history went with the
    // folder and the view follows what is stored.
    EXPECT_TRUE(view->history.empty());
}

TEST_F(ViewJobs, SwitchingTheBackgroundRun) {
    Settings settings = load_settings();
    settings.enabled = true;
    save_settings(settings);
    write_text(home() + "/launchctl-load.sh", "echo ' Load failed: 5 ' >&2; exit 5\n");
    auto view = open_view();  // loading fails: not installed
    EXPECT_EQ(view->agent_installed, false);
    // The known answer, not installed, would make the next toggle switch on. Without it the saved
    // setting counts, which is on, so the toggle switches off.
    view->agent_installed.reset();  // no answer yet: the setting decides
    toggle_auto_clean(*view);
    EXPECT_EQ(view->auto_clean_busy, "Turning off…");
    ASSERT_TRUE(poll_until(*view, [&] { return !view->auto_clean_busy; }));
    EXPECT_EQ(view->status, "Auto-clean is off and the background task was removed.");
    EXPECT_FALSE(load_settings().enabled);

    toggle_auto_clean(*view);
    EXPECT_EQ(view->auto_clean_busy, "Turning on…");
    ASSERT_TRUE(poll_until(*view, [&] { return !view->auto_clean_busy; }));
    EXPECT_EQ(view->status, "Couldn't change the background task: Load failed: 5");
    EXPECT_TRUE(view->status_is_error);
    EXPECT_EQ(view->agent_installed, false);
    // The agent could not be loaded, so the setting does not stay on; otherwise the window would
    // promise runs that do not happen.
    EXPECT_FALSE(view->settings.enabled);
}

TEST_F(ViewJobs, UpdateChecks) {
    app_environment->server().route("/update.json", Reply{404, "missing"});
    // Asks the server directly first, to learn the error text that the window's manual check
    // should show at the end.
    const Result<std::optional<UpdateInfo>> expected = check_for_update();
    ASSERT_FALSE(expected.ok());

    Settings settings = load_settings();
    settings.check_updates = true;
    save_settings(settings);
    // Taken after the direct check, whose own request must not be mistaken for the window's.
    const std::size_t before = app_environment->server().requests().size();
    auto view = open_view();
    ASSERT_TRUE(
        poll_until(*view, [&] { return app_environment->server().requests().size() > before; }));
    // Its result follows the request at once; give the poll a few passes to apply it.
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        shell->run_scheduled();
    }
    // The automatic check failed quietly.
    EXPECT_EQ(view->update_state, UpdateState{Idle{}});
    EXPECT_EQ(view->status, std::nullopt);

    // An earlier failure must not block a new check, and its text must not be what the last
    // comparison sees.
    view->update_state = Failed{"earlier"};
    check_for_updates_now(*view);
    EXPECT_EQ(view->update_state, UpdateState{Checking{}});
    ASSERT_TRUE(
        poll_until(*view, [&] { return !std::holds_alternative<Checking>(view->update_state); }));
    // The same failure that the automatic check kept to itself is shown here, because the user
    // asked for this check.
    EXPECT_EQ(view->update_state, UpdateState{Failed{expected.error()}});
}

}  // namespace
}  // namespace vornix::test

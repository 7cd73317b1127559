// Clear, auto-clean, settings, picker and update commands, and what arrives after the view.
#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>
#include <system_error>
#include <thread>

#include "app/app_fixture.hpp"

#include "app/clear_commands.hpp"
#include "app/frame_stages.hpp"
#include "app/jobs.hpp"
#include "app/poll.hpp"
#include "app/settings_commands.hpp"
#include "app/update_commands.hpp"
#include "common/os_error.hpp"
#include "update/build_options.hpp"
#include "view/view_fixtures.hpp"

namespace vornix::test {
namespace {

using testing::view_items;

// Calls the window's command handlers directly on a view without start-up work and checks what
// reaches the fake shell: alerts, folder pickers, opened addresses and redraws. The shell keeps
// questions in the order they were asked, so a test answers one by its index, possibly much later
// and after changing the view in between. Most tests run no poll pass; they take job events
// straight from the queue, so busy labels stay set until the test resets them. Clears and scans
// work on files below the fixture's temporary tree.
class Commands : public AppTest {
  protected:
    // The base class must run first: it creates the fake shell and saves fresh settings, and
    // bare_view() picks up both.
    void SetUp() override {
        AppTest::SetUp();
        view = bare_view();
    }
    // The test's owning reference; resetting it is how a test lets the window go away. The fixture
    // does not record bare views, so its TearDown waits for nothing started through this one.
    std::shared_ptr<Vornix> view;
};

// Compares whole alerts, so level, message, detail and button order are fixed together. The button
// order matters because answers are given by index: 0 goes ahead, 1 cancels.
TEST_F(Commands, ClearAlertTexts) {
    EXPECT_EQ(clear_alert(2, 2048, true), (Alert{AlertLevel::Warning,
                                                 "Permanently delete 2 items (2.00 KB)?",
                                                 "This skips the bin and can't be undone.",
                                                 {"Delete permanently", "Cancel"}}));
    // Units are steps of 1024: 1000 stays below the first step and is shown as whole bytes, while
    // 2048 above becomes 2.00 KB.
    EXPECT_EQ(clear_alert(3, 1000, false),
              (Alert{AlertLevel::Warning,
                     "Move 3 items (1000 B) to the Trash?",
                     "Everything listed comes back when you reinstall or rebuild. You can restore "
                     "it until you empty the bin.",
                     {"Move to Trash", "Cancel"}}));
    Settings settings;
    settings.permanent = true;
    settings.days = 30;
    // Just the detail is compared here, since the two modes differ in its wording; the second case
    // below fixes the rest of the alert.
    EXPECT_EQ(auto_clean_now_alert(settings).detail,
              "Vornix will scan, then permanently delete everything that matches your rules "
              "(unused for 30+ days).");
    settings.permanent = false;
    settings.days = 7;
    EXPECT_EQ(auto_clean_now_alert(settings),
              (Alert{AlertLevel::Warning,
                     "Run auto-clean now?",
                     "Vornix will scan, then move to the Trash everything that matches your rules "
                     "(unused for 7+ days).",
                     {"Run now", "Cancel"}}));
}

TEST_F(Commands, ClearCountsHiddenItemsAndIsRefusedWhenBusy) {
    // The sizes add up to a round figure, 512 + 1536 = 2048, so the message tells whether both
    // items were counted or just one.
    view->items = view_items({{"/x/a/node_modules", Category::Deps, "Node.js", 512},
                              {"/x/b/target", Category::Build, "Rust", 1536}});
    confirm_clear(*view);  // nothing checked
    view->items[0].checked = view->items[1].checked = true;
    // The Build chip hides the node_modules item once the frame stages have applied the filter. It
    // stays checked, and the later question still counts it.
    view->chips = {ByType{Category::Build}};
    run_frame_stages(*view);
    // Scanning and a running operation are tried one at a time, so each has to block the question
    // by itself. The label's text does not matter, just that one is set.
    view->scanning = true;
    confirm_clear(*view);
    view->scanning = false;
    view->operation_label = "Clearing 1 items…";
    on_clear(*view);
    EXPECT_TRUE(shell->alerts.empty());
    EXPECT_EQ(shell->redraws, 0);

    view->operation_label.reset();
    view->clear_permanent = true;
    on_clear(*view);
    ASSERT_EQ(shell->alerts.size(), 1u);
    EXPECT_EQ(shell->alerts[0].message, "Permanently delete 2 items (2.00 KB)?");
    // Asking changes nothing in the window, so no redraw is requested.
    EXPECT_EQ(shell->redraws, 0);

    shell->answer_alert(0, 1);  // Cancel
    on_clear(*view);
    // A dismissed alert answers with no index. It has to act like Cancel: no busy label and no job
    // event.
    shell->answer_alert(1, std::nullopt);  // gone without an answer
    EXPECT_EQ(view->operation_label, std::nullopt);
    EXPECT_TRUE(take_job_events(*view->job_queue).empty());
}

// The confirmation and the clear's freed bytes stop at the largest size instead of wrapping.
TEST_F(Commands, HugeSizesAddUpToTheLargestSize) {
    // Half the 64-bit maximum plus 10 is 2^63 + 9. Two of them make 2^64 + 18, which would wrap to
    // 18; capped at 2^64 - 1 the sum prints as 2^64 / 2^40 = 16777216 TB.
    constexpr std::uint64_t HUGE_FIND = std::numeric_limits<std::uint64_t>::max() / 2 + 10;
    // The files hold one byte each, so the freed total can come just from the sizes handed to the
    // job, not from measuring the disk.
    write_file(tree() + "/a", 1);
    write_file(tree() + "/b", 1);
    view->items = view_items({{tree() + "/a", Category::Deps, "Node.js", HUGE_FIND},
                              {tree() + "/b", Category::Deps, "Node.js", HUGE_FIND}});
    view->items[0].checked = view->items[1].checked = true;
    view->clear_permanent = true;
    confirm_clear(*view);
    ASSERT_EQ(shell->alerts.size(), 1u);
    EXPECT_EQ(shell->alerts[0].message, "Permanently delete 2 items (16777216.00 TB)?");

    std::vector<ClearPair> pairs;
    for (const ViewItem& item : view->items)
        pairs.push_back({item.item.path, item.item.size, item.item.identity});
    // Runs the job's work on the test's own thread, so the result comes back without a queue or a
    // wait.
    const Cleared cleared = clear_job(pairs, true);
    EXPECT_EQ(cleared.cleared.size(), 2u);
    EXPECT_EQ(cleared.bytes, std::numeric_limits<std::uint64_t>::max());
}

// The one event the job posts, waited for without a poll.
Cleared next_cleared(JobQueue& queue) {
    // 5000 tries with 2 ms of sleep give the job at least ten seconds.
    for (int i = 0; i < 5000; ++i) {
        // Taking empties the queue, so two events arriving together must be caught here; a later
        // call would not see them again.
        std::vector<JobEvent> events = take_job_events(queue);
        if (!events.empty()) {
            EXPECT_EQ(events.size(), 1u);
            if (auto* cleared = std::get_if<Cleared>(&events[0])) return std::move(*cleared);
            ADD_FAILURE() << "not a Cleared event";
            // ADD_FAILURE does not end the test. The caller goes on with an empty result, but the
            // test is already marked failed, even where the caller expects an empty one.
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "no event";
    return {};
}

TEST_F(Commands, ClearTakesHiddenItemsLargestFirstAndWhatIsCheckedAtTheAnswer) {
    const std::string a = tree() + "/a/node_modules", b = tree() + "/b/target",
                      c = tree() + "/c/node_modules";
    // The files exist so the job has something to remove. The sizes in the question, 30 + 20 + 10
    // = 60 B, come from the items instead.
    for (const std::string& path : {a, b, c}) write_file(path + "/x", 1);
    view->items = view_items({{a, Category::Deps, "Node.js", 30},
                              {b, Category::Build, "Rust", 20},
                              {c, Category::Deps, "Node.js", 10}});
    for (ViewItem& item : view->items) item.checked = true;
    view->chips = {ByType{Category::Deps}};  // hides b
    run_frame_stages(*view);
    view->clear_permanent = true;
    confirm_clear(*view);
    ASSERT_EQ(shell->alerts.size(), 1u);
    EXPECT_EQ(shell->alerts[0].message, "Permanently delete 3 items (60 B)?");
    // Goes through the fixture's guard, which aborts if a checked item lies outside the sandbox
    // before it presses the first button.
    confirm_newest_alert(*view);
    EXPECT_EQ(view->operation_label, "Clearing 3 items…");
    // The hidden item b is cleared too, and the result lists the paths in the order 30, 20, 10.
    EXPECT_EQ(next_cleared(*view->job_queue).cleared, (std::vector<std::string>{a, b, c}));

    // Unchecked before the answer: the job starts with nothing.
    view->operation_label.reset();
    // This path is not created on disk. That is fine because the item is unchecked before the
    // answer, so the job gets an empty list.
    view->items = view_items({{tree() + "/d/node_modules", Category::Deps, "Node.js", 5}});
    view->items[0].checked = true;
    confirm_clear(*view);
    view->items[0].checked = false;
    shell->answer_alert(1, 0);
    // An empty selection at the answer still starts a job: the label counts 0 and a Cleared event
    // with nothing in it arrives. The busy state therefore ends by the usual route.
    EXPECT_EQ(view->operation_label, "Clearing 0 items…");
    const Cleared none = next_cleared(*view->job_queue);
    EXPECT_TRUE(none.cleared.empty() && none.failed.empty());
}

TEST_F(Commands, AnAnswerStartsNothingThatTheQuestionDidNotExpect) {
    const std::string a = tree() + "/a/node_modules", b = tree() + "/b/target";
    for (const std::string& path : {a, b}) write_file(path + "/x", 1);
    view->items =
        view_items({{a, Category::Deps, "Node.js", 20}, {b, Category::Build, "Rust", 10}});
    for (ViewItem& item : view->items) item.checked = true;

    // Two questions before either is answered: only the first answer starts a clear.
    confirm_clear(*view);
    // The second question is allowed because asking sets no busy label; the label first appears
    // with an answer. The check for a running clear is thus needed again when the answer arrives.
    confirm_clear(*view);
    ASSERT_EQ(shell->alerts.size(), 2u);
    shell->answer_alert(0, 0);
    EXPECT_EQ(view->operation_label, "Clearing 2 items…");
    // A second start would write "Clearing 2 items…", the same text as the first. A count of 9
    // makes such an overwrite visible.
    view->operation_label = "Clearing 9 items…";  // tells a second start apart
    shell->answer_alert(1, 0);
    EXPECT_EQ(view->operation_label, "Clearing 9 items…");
    EXPECT_EQ(next_cleared(*view->job_queue).cleared, (std::vector<std::string>{a, b}));
    // Nothing signals that a job did not start, so the test allows 50 ms for a stray one to post
    // its event before looking.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(take_job_events(*view->job_queue).empty());

    // A scan started while the question was open.
    view->operation_label.reset();
    // The clear above removed both files. They are written again so that the existence check at
    // the end can show that neither refused answer touched them.
    for (const std::string& path : {a, b}) write_file(path + "/x", 1);
    confirm_clear(*view);
    view->scanning = true;
    shell->answer_alert(2, 0);
    EXPECT_EQ(view->operation_label, std::nullopt);
    view->scanning = false;

    // A preview started while "Run now?" was open.
    view->settings.folders = {tree() + "/empty"};
    mkdirp(tree() + "/empty");
    confirm_auto_clean_now(*view);
    view->auto_clean_busy = "Scanning…";
    // The answer below goes straight to the shell, past confirm_newest_alert() and its guard, so
    // the folders are checked by hand here.
    require_sandboxed_folders(*view);
    shell->answer_alert(3, 0);
    // A run that started would have replaced this with "Cleaning…", so the unchanged text shows
    // that the preview kept its place.
    EXPECT_EQ(view->auto_clean_busy, "Scanning…");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(take_job_events(*view->job_queue).empty());
    EXPECT_TRUE(exists_no_follow(a + "/x") && exists_no_follow(b + "/x"));
}

// While it lives the system refuses new threads: their default stack is larger than the
// address space, so it cannot be mapped.
class ThreadsRefused {
  public:
    // Changes the default attributes of the whole process, so it affects every thread started
    // without its own attributes, on whichever thread the start happens. Keep the object's scope
    // as small as possible.
    ThreadsRefused() {
        saved_ok_ = ::pthread_getattr_default_np(&saved_) == 0;
        pthread_attr_t huge;
        ::pthread_attr_init(&huge);
        ::pthread_attr_setstacksize(&huge, std::size_t{1} << 50);
        ::pthread_setattr_default_np(&huge);
        ::pthread_attr_destroy(&huge);
    }
    // Puts the saved defaults back, also when the scope is left early by a skip. The saved
    // attributes are then destroyed, as glibc asks for attributes it filled in.
    ~ThreadsRefused() {
        if (!saved_ok_) return;
        ::pthread_setattr_default_np(&saved_);
        ::pthread_attr_destroy(&saved_);
    }
    // Finds out by trying: the std::thread constructor throws std::system_error when no thread can
    // be created. If one does start, it must be joined, because destroying a joinable thread ends
    // the program.
    static bool refused() {
        try {
            std::thread([] {}).join();
            return false;
        } catch (const std::system_error&) {
            return true;
        }
    }

  private:
    // Meaningful just when saved_ok_ is true.
    pthread_attr_t saved_{};
    bool saved_ok_ = false;
};

TEST_F(Commands, JobsThatCannotStartReportThatTheyCouldNotRun) {
    view->settings.folders = {tree()};
    require_sandboxed_folders(*view);
    {
        // The block ends before the poll pass, so the normal thread defaults are back by the time
        // results are applied.
        const ThreadsRefused no_threads;
        // GTEST_SKIP returns from the test body here; the destructor of no_threads still runs and
        // later tests get their threads.
        if (!ThreadsRefused::refused()) GTEST_SKIP() << "this system starts the threads anyway";
        on_preview(*view);
        spawn_sync_launch_agent_job(true, view->job_queue);
    }
    // The agent job was given just the queue, so its failure can reach the status line through
    // this pass alone. One pass is enough, as no thread is left to wait for.
    poll_background_results(*view);
    EXPECT_EQ(view->auto_clean_busy, std::nullopt);
    EXPECT_EQ(view->preview, std::nullopt);  // not an empty preview: nothing was looked at
    // EAGAIN is the error thread creation gives when the resources for a new thread are lacking.
    EXPECT_EQ(view->preview_error, "Couldn't start the preview: " + os_error_text(EAGAIN));
    EXPECT_EQ(view->status, "Couldn't check the background task: " + os_error_text(EAGAIN));
    EXPECT_TRUE(view->status_is_error);
    // A check that could not run leaves the answer unknown. Storing false would claim that the
    // agent was looked for and found missing.
    EXPECT_EQ(view->agent_installed, std::nullopt);
}

TEST_F(Commands, CancellingRunNowChangesNothing) {
    confirm_auto_clean_now(*view);
    ASSERT_EQ(shell->alerts.size(), 1u);
    // This has to be the Cancel button: the view has no folders set, and confirming would start a
    // run over every drive.
    shell->answer_alert(0, 1);
    EXPECT_EQ(view->auto_clean_busy, std::nullopt);
    EXPECT_EQ(shell->redraws, 0);
    EXPECT_TRUE(take_job_events(*view->job_queue).empty());
}

TEST_F(Commands, AutoCleanCommandsAreRefusedWhileOneRuns) {
    view->auto_clean_busy = "Cleaning…";
    confirm_auto_clean_now(*view);
    on_preview(*view);
    // Switching the background run shares the busy label with cleaning and previewing, so it is
    // refused as well; otherwise the label would change to a "Turning…" text.
    toggle_auto_clean(*view);
    EXPECT_TRUE(shell->alerts.empty());
    EXPECT_EQ(view->auto_clean_busy, "Cleaning…");
    EXPECT_EQ(shell->redraws, 0);
}

TEST_F(Commands, AnswersAfterTheViewIsGoneDoNothing) {
    view->items = view_items({{tree() + "/p/node_modules", Category::Deps, "Node.js", 5}});
    write_file(tree() + "/p/node_modules/x", 5);
    view->items[0].checked = true;
    // Leaves three questions open before the view goes: alert 0 for the clear, alert 1 for the run
    // and picker 0 for the folder.
    confirm_clear(*view);
    view->settings.folders = {tree()};
    confirm_auto_clean_now(*view);
    add_auto_clean_folder(*view);
    const std::weak_ptr<Vornix> weak = view;
    const auto handler = bind_to_view(weak, [](Vornix& v, int) { v.query = "ran"; });
    // With the view alive the bound handler does run, so its silence after the reset below comes
    // from the missing view.
    handler(1);
    EXPECT_EQ(view->query, "ran");
    view.reset();
    // Also shows that the open questions and the bound handler hold no owning reference; one that
    // did would keep the closed window alive.
    ASSERT_TRUE(weak.expired());

    shell->answer_alert(0, 0);
    shell->answer_alert(1, 0);
    shell->answer_picker(0, std::vector<Path>{tree()});
    handler(2);
    EXPECT_TRUE(exists_no_follow(tree() + "/p/node_modules/x"));
    // The folder set above lives just in the view and was not saved, so the file still has an
    // empty list. A picker answer that got through would have saved the tree's path here.
    EXPECT_EQ(load_settings().folders, std::vector<Path>{});
}

TEST_F(Commands, SettingsHandlersSaveAndDropThePreview) {
    // One row per handler: a name for failure messages, the call, and a test that the setting has
    // the new value after a single call.
    struct Case {
        const char* name;
        std::function<void(Vornix&)> handler;
        std::function<bool(const Settings&)> changed;
    };
    // Rows share one view and their order counts. The trash row proves something because the
    // permanent row before it left the setting on. The update row expects true because the fixture
    // starts with checks off.
    const Case cases[] = {
        {"deps", [](Vornix& v) { on_category_switch(v, CategorySwitch::Deps); },
         [](const Settings& s) { return !s.deps; }},
        {"builds", [](Vornix& v) { on_category_switch(v, CategorySwitch::Builds); },
         [](const Settings& s) { return !s.builds; }},
        {"caches", [](Vornix& v) { on_category_switch(v, CategorySwitch::Caches); },
         [](const Settings& s) { return !s.caches; }},
        {"installers", [](Vornix& v) { on_category_switch(v, CategorySwitch::Installers); },
         [](const Settings& s) { return s.installers; }},
        {"mode", [](Vornix& v) { on_theme_option(v, "dark"); },
         [](const Settings& s) { return s.mode == "dark"; }},
        {"days", [](Vornix& v) { on_days_option(v, 90); },
         [](const Settings& s) { return s.days == 90; }},
        {"permanent", set_auto_clean_permanent, [](const Settings& s) { return s.permanent; }},
        {"trash", set_auto_clean_trash, [](const Settings& s) { return !s.permanent; }},
        {"updates", toggle_check_updates, [](const Settings& s) { return s.check_updates; }},
    };
    for (const Case& c : cases) {
        // An empty but present preview: having none afterwards shows that it was dropped and not
        // merely emptied.
        view->preview = std::vector<ScanItem>{};
        // The redraw counter runs on across the rows, so each row compares with its own starting
        // value.
        const int redraws = shell->redraws;
        c.handler(*view);
        EXPECT_TRUE(c.changed(view->settings)) << c.name;
        // Reads the settings back from disk, so a handler that changed just the view's copy fails
        // here.
        EXPECT_TRUE(c.changed(load_settings())) << c.name;
        EXPECT_EQ(view->preview, std::nullopt) << c.name;
        EXPECT_EQ(shell->redraws, redraws + 1) << c.name;
        view->preview_error = "Couldn't start the preview: x";  // a failed one goes the same way
        c.handler(*view);
        c.handler(*view);  // toggles back, for the next case
        EXPECT_EQ(view->preview_error, std::nullopt) << c.name;
    }
}

TEST_F(Commands, ViewFlagsAreNotSaved) {
    view->preview = std::vector<ScanItem>{};
    view->drives = {Drive{"/d0", "D0", 0, 0, false}, Drive{"/d1", "D1", 0, 0, false}};
    view->drive_enabled = {true, true};
    on_drive_switch(*view, 1);
    // There are two drives, so index 5 matches none: the switches stay as they are, yet a redraw
    // is requested, which the count of 5 below includes.
    on_drive_switch(*view, 5);
    set_manual_target_permanent(*view);
    EXPECT_TRUE(view->clear_permanent);
    set_manual_target_trash(*view);
    toggle_settings_page(*view);
    EXPECT_EQ(view->drive_enabled, (std::vector<bool>{true, false}));
    EXPECT_FALSE(view->clear_permanent);
    EXPECT_TRUE(view->settings_open);
    // Unlike the saved settings, these flags do not influence what an auto-clean would pick, so
    // the preview stays.
    EXPECT_TRUE(view->preview.has_value());
    // Holds whichever flags were changed, because none of them is part of Settings.
    EXPECT_EQ(load_settings(), Settings{view->settings});
    EXPECT_EQ(shell->redraws, 5);
    stop_scan(*view);  // no scan: nothing to stop
    EXPECT_EQ(shell->redraws, 6);
}

TEST_F(Commands, RemovingFoldersAndKeptPaths) {
    view->settings.folders = {"/a", "/b", "/c"};
    view->settings.keep = {"/k"};
    remove_auto_clean_folder(*view, 1);
    // Index 9 lies past the two folders left and is ignored, as is index 3 among the kept paths.
    // Both calls still save a valid list and redraw, giving 4 redraws for 4 calls.
    remove_auto_clean_folder(*view, 9);
    remove_kept_path(*view, 3);
    EXPECT_EQ(load_settings().folders, (std::vector<Path>{"/a", "/c"}));
    remove_kept_path(*view, 0);
    EXPECT_EQ(load_settings().keep, std::vector<Path>{});
    EXPECT_EQ(shell->redraws, 4);
}

TEST_F(Commands, FolderPickers) {
    // The stored folder ends in a slash on purpose, to check that picks are compared as paths and
    // not as text.
    view->settings.folders = {tree() + "/a/b/"};
    view->preview = std::vector<ScanItem>{};
    add_auto_clean_folder(*view);
    EXPECT_EQ(shell->redraws, 0);
    ASSERT_EQ(shell->pickers.size(), 1u);
    EXPECT_EQ(shell->pickers[0], (FolderPickerRequest{false, true, true, "Choose"}));
    shell->answer_picker(0, std::vector<Path>{tree() + "/a/b", tree() + "/c", tree() + "//c"});
    // a/b equals the stored a/b/ and //c equals /c, so of three picks one is added. The spelling
    // that came first is kept in both cases.
    EXPECT_EQ(load_settings().folders, (std::vector<Path>{tree() + "/a/b/", tree() + "/c"}));
    EXPECT_EQ(view->preview, std::nullopt);
    EXPECT_EQ(shell->redraws, 1);

    add_auto_clean_folder(*view);
    shell->answer_picker(1, std::nullopt);  // cancelled
    choose_folder_to_scan(*view);
    choose_folder_from_intro(*view);
    choose_folder_after_empty(*view);
    // Pickers 2 to 4 belong to the three scan commands. Cancelling them must neither start a scan
    // nor redraw, so the count stays at the 1 from the first pick.
    for (std::size_t i = 2; i < 5; ++i) shell->answer_picker(i, std::nullopt);
    EXPECT_EQ(shell->redraws, 1);
    EXPECT_FALSE(view->scan.has_value());
}

TEST_F(Commands, PickedFoldersAreScannedWithoutTheGlobalWorker) {
    const std::string x = project("x/p", 90, 1);
    const std::string y = project("y/q", 90, 1);
    // Needs the full view, as the scan's finds arrive through the scheduled poll passes that
    // bare_view() does not set up.
    auto window = open_view();
    // Opened beforehand so that the scan's closing of the settings page can be seen.
    window->settings_open = true;
    choose_folder_to_scan(*window);
    ASSERT_EQ(shell->pickers.size(), 1u);
    shell->answer_picker(0, std::vector<Path>{tree() + "/x", tree() + "/y"});
    EXPECT_TRUE(window->scanning);
    EXPECT_FALSE(window->all_drives);
    EXPECT_FALSE(window->settings_open);
    ASSERT_TRUE(scan_finished(*window));
    std::vector<std::string> paths;
    for (const ViewItem& item : window->items) paths.push_back(item.item.path);
    // Both finds are 1 MiB, so their sizes decide no order; sorting makes the comparison
    // independent of it.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{x, y}));

    // "stop" after the scan has finished changes nothing visible.
    const auto duration = window->last_scan_duration;
    stop_scan(*window);
    shell->run_scheduled();
    EXPECT_FALSE(window->scanning);
    EXPECT_EQ(window->items.size(), 2u);
    EXPECT_EQ(window->last_scan_duration, duration);
}

TEST_F(Commands, UpdateCommands) {
    const UpdateInfo info{"9.0.0", "https://example.com/u.zip", std::string(64, 'a')};
    view->update_state = Available{info};
    // Without a bundle to replace, the command opens the product page instead. The state stays
    // Available, so the update is still on offer.
    install_available_update(*view);  // the tests do not run from an application bundle
    EXPECT_EQ(shell->urls, std::vector<std::string>{std::string(PRODUCT_SITE_URL)});
    EXPECT_EQ(view->update_state, UpdateState{Available{info}});
    EXPECT_EQ(shell->redraws, 0);

    // Installing and Checking both count as busy: the commands below must start no second check,
    // open no further page and request no redraw.
    view->update_state = Installing{"9.0.0"};
    on_update_now(*view);
    check_for_updates_now(*view);
    view->update_state = Checking{};
    on_check_for_updates(*view);
    EXPECT_EQ(shell->redraws, 0);
    EXPECT_EQ(shell->urls.size(), 1u);

    dismiss_update_banner(*view);
    EXPECT_TRUE(view->update_banner_dismissed);
    // The dismissal lives in the view and settings on disk still equal the view's copy, so a new
    // window starts without it.
    EXPECT_FALSE(load_settings() != view->settings);  // not saved
}

}  // namespace
}  // namespace vornix::test

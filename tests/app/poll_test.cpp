// One poll pass: the merge of new finds, progress, the end of a scan and every job result.
#include <gtest/gtest.h>

#include "app/app_fixture.hpp"
#include "app/poll.hpp"
#include "app/relaunch.hpp"
#include "support/run_program.hpp"
#include "view/view_fixtures.hpp"

namespace vornix::test {
namespace {

using testing::ItemSpec;
using testing::scan_item;

// Feeds the poll from its two sources: finds and progress through the state of an open scan, and
// finished jobs through the view's queue. Neither reaches the view until a pass runs.
class Poll : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        view = view_with_open_scan(scan);
    }
    void push(const ItemSpec& spec) { push_scan_item(*scan.state, scan_item(spec)); }
    // Recorded calls are dropped first, so redraws and quits belong to this pass alone.
    void pass() {
        shell->forget_calls();
        poll_background_results(*view);
    }
    // Paths come out in view order, so comparing them checks the sorting as well as the contents.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const ViewItem& item : view->items) out.push_back(item.item.path);
        return out;
    }
    std::shared_ptr<Vornix> view;
    ScanHandle scan;
};

// Items are sorted by size, largest first, and equal sizes keep their order of arrival. A new find
// is ticked only if it is suggested and not inside a kept folder.
TEST_F(Poll, MergesFindsKeepingTheCursorAndTheOrder) {
    view->settings.keep = {"/w/kept"};
    push({"/w/a/node_modules", Category::Deps, "Node.js", 10, 90, true});
    push({"/w/kept/node_modules", Category::Deps, "Node.js", 10, 90, true});
    push({"/w/b/target", Category::Build, "Rust", 5});
    pass();
    EXPECT_EQ(shell->redraws, 1);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/w/a/node_modules", "/w/kept/node_modules",
                                                 "/w/b/target"}));
    EXPECT_TRUE(view->items[0].checked);
    EXPECT_FALSE(view->items[1].checked);  // suggested, but kept
    EXPECT_FALSE(view->items[2].checked);  // not suggested

    // The cursor belongs to an item, not to a position. The find of size 20 goes in front of
    // "/w/a/node_modules", so the cursor has to move from 0 to 1 to stay on it.
    view->cursor = 0;
    push({"/w/big/node_modules", Category::Deps, "Node.js", 20});
    push({"/w/c/node_modules", Category::Deps, "Node.js", 10});  // after its older equals
    pass();
    EXPECT_EQ(paths(), (std::vector<std::string>{"/w/big/node_modules", "/w/a/node_modules",
                                                 "/w/kept/node_modules", "/w/c/node_modules",
                                                 "/w/b/target"}));
    EXPECT_EQ(view->cursor, 1u);
    EXPECT_TRUE(view->scanning);

    pass();  // nothing new: no redraw
    EXPECT_EQ(shell->redraws, 0);
}

TEST_F(Poll, ProgressAndTheEndOfTheScan) {
    {
        // The scan state is shared, so it is written under its mutex. The inner block ends the
        // lock before the pass, so the poll does not run while this thread still holds it.
        const std::lock_guard lock(scan.state->mutex);
        scan.state->folders_scanned = 256;
        scan.state->current_path = "/w/x";
    }
    pass();
    EXPECT_EQ(view->folders_scanned, 256u);
    EXPECT_EQ(view->current_folder, "/w/x");
    EXPECT_EQ(shell->redraws, 1);
    {
        const std::lock_guard lock(scan.state->mutex);
        scan.state->current_path.clear();
        scan.state->done = true;
    }
    pass();
    EXPECT_FALSE(view->scanning);
    EXPECT_EQ(view->current_folder, "");
    ASSERT_TRUE(view->last_scan_duration.has_value());
    // The scan may last less than one tick of the duration, so zero is a valid result.
    EXPECT_GE(view->last_scan_duration->count(), 0);
    EXPECT_TRUE(view->scan.has_value());  // kept after it finished
    // A finished scan is reported once; although its handle is kept, later passes find nothing new
    // and ask for no redraw.
    pass();
    EXPECT_EQ(shell->redraws, 0);
}

TEST_F(Poll, ClearedItemsGoAndFailuresStay) {
    push({"/w/a/node_modules", Category::Deps, "Node.js", 30});
    // With the trailing slash this is a second row for one folder. The result below spells it a
    // third way, "/w//a/node_modules", and must still remove both rows, so paths are not compared
    // as plain text.
    push({"/w/a/node_modules/", Category::Deps, "Node.js", 30});  // the same folder twice
    push({"/w/b/target", Category::Build, "Rust", 20});
    push({"/w/c/target", Category::Build, "Rust", 10});
    pass();
    for (ViewItem& item : view->items) item.checked = true;
    // This is "/w/c/target". Both rows of the first folder disappear ahead of it, so the cursor
    // ends at 1.
    view->cursor = 3;
    view->operation_label = "Clearing 3 items…";
    post_job_event(*view->job_queue,
                   Cleared{2048, {"/w//a/node_modules"}, {{"/w/b/target", "Permission denied"}}});
    pass();
    EXPECT_EQ(paths(), (std::vector<std::string>{"/w/b/target", "/w/c/target"}));
    EXPECT_TRUE(view->items[0].checked);
    EXPECT_EQ(view->cursor, 1u);
    EXPECT_EQ(view->operation_label, std::nullopt);
    // The count comes from the cleared paths in the result, not from the rows removed, so it is 1
    // here although two rows went. 2048 bytes read as 2.00 KB because a unit is 1024.
    EXPECT_EQ(view->status,
              "Cleared 1 (2.00 KB), 1 failed: Permission denied. Drives without a Recycle Bin or "
              "Trash (some USB and SD cards) need permanent delete.");
    EXPECT_TRUE(view->status_is_error);

    view->clear_permanent = true;  // the suffix follows the setting when the result arrives
    // Both failures are counted but only the first reason, "Busy", is quoted. The paths are not in
    // the list, so no row changes.
    post_job_event(*view->job_queue, Cleared{0, {}, {{"/w/x", "Busy"}, {"/w/y", "Gone"}}});
    pass();
    EXPECT_EQ(view->status,
              "Cleared 0 (0 B), 2 failed: Busy. Some files may be in use or need "
              "admin rights.");
    // A result without failures has its own wording and clears the error flag left by the one
    // before.
    post_job_event(*view->job_queue, Cleared{10, {"/w/c/target"}, {}});
    pass();
    EXPECT_EQ(view->status, "Cleared 1 items and got back 10 B.");
    EXPECT_FALSE(view->status_is_error);
    EXPECT_EQ(view->cursor, 0u);  // its item was cleared: the frame takes the first listed
}

TEST_F(Poll, AgentAndAutoCleanResults) {
    view->auto_clean_busy = "Turning on…";
    // Success sets four things at once: the status, the installed flag, the saved setting and the
    // end of the busy label.
    post_job_event(*view->job_queue, AgentToggled{true});
    pass();
    EXPECT_EQ(view->status, "Auto-clean is on. It runs daily at 12:00 in the background.");
    EXPECT_FALSE(view->status_is_error);
    EXPECT_EQ(view->agent_installed, true);
    EXPECT_TRUE(load_settings().enabled);
    EXPECT_EQ(view->auto_clean_busy, std::nullopt);

    // A failed change leaves the installed flag as it was, since the agent's state did not change.
    post_job_event(*view->job_queue, AgentToggled{Error{"Load failed: 5"}});
    pass();
    EXPECT_EQ(view->status, "Couldn't change the background task: Load failed: 5");
    EXPECT_TRUE(view->status_is_error);
    EXPECT_EQ(view->agent_installed, true);
    // Both events arrive in one pass. The first turns the saved setting off and sets the status,
    // while the second overrides only the installed flag.
    post_job_event(*view->job_queue, AgentToggled{false});
    post_job_event(*view->job_queue, AgentChecked{true});
    pass();
    EXPECT_EQ(view->status, "Auto-clean is off and the background task was removed.");
    EXPECT_FALSE(load_settings().enabled);
    EXPECT_EQ(view->agent_installed, true);  // the later event wins

    view->auto_clean_busy = "Scanning…";
    // A failed preview is reported in its own field and also ends the busy label.
    post_job_event(*view->job_queue, PreviewReady{Error{"Couldn't start the preview: x"}});
    pass();
    EXPECT_EQ(view->preview, std::nullopt);
    EXPECT_EQ(view->preview_error, "Couldn't start the preview: x");
    EXPECT_EQ(view->auto_clean_busy, std::nullopt);
    post_job_event(*view->job_queue,
                   PreviewReady{std::vector<ScanItem>{scan_item({"/w/p", Category::Deps})}});
    pass();
    ASSERT_TRUE(view->preview.has_value());
    EXPECT_EQ(view->preview->size(), 1u);
    EXPECT_EQ(view->preview_error, std::nullopt);  // replaced by the preview that ran

    // The run goes into the history file before the event is posted, because the poll reloads the
    // history from there instead of adding the run it receives.
    append_run(vornix::Run{100, false, 3, 3 * MiB, 0, std::nullopt});
    post_job_event(*view->job_queue,
                   AutoCleanDone{vornix::Run{100, false, 3, 3 * MiB, 0, std::nullopt}});
    pass();
    EXPECT_EQ(view->status, "Auto-clean cleared 3 items (3.00 MB).");
    // The preview is dropped because it listed what was there before the clean.
    EXPECT_EQ(view->preview, std::nullopt);
    EXPECT_EQ(view->history.size(), 1u);  // read again from the file
    // When the run carries an error text, that text becomes the status as it stands.
    post_job_event(*view->job_queue,
                   AutoCleanDone{vornix::Run{200, false, 0, 0, 2, "2 items failed"}});
    pass();
    EXPECT_EQ(view->status, "2 items failed");
    EXPECT_TRUE(view->status_is_error);
}

TEST_F(Poll, UpdateResults) {
    const UpdateInfo info{"9.0.0", "https://example.com/u.zip", std::string(64, 'b')};
    // Each case gives the state before, the answer that arrives and the state expected after it.
    // An answer holding an empty optional means that the check worked and found no update, which
    // differs from an error.
    struct Case {
        UpdateState before;
        UpdateChecked event;
        UpdateState after;
    };
    // The flag in the event decides what an error does: with true it is shown as Failed, with
    // false it falls back quietly to Idle, whatever the state was before.
    const Case cases[] = {
        {Checking{}, {true, std::optional<UpdateInfo>{info}}, Available{info}},
        {Idle{}, {false, std::optional<UpdateInfo>{}}, UpToDate{}},
        {Checking{}, {true, Error{"offline"}}, Failed{"offline"}},
        {Checking{}, {false, Error{"offline"}}, Idle{}},  // the start-up check, whoever asked
        {UpToDate{}, {false, Error{"offline"}}, Idle{}},
    };
    for (const Case& c : cases) {
        view->update_state = c.before;
        // Cleared for each case, because the answer to a check must show in the update state only
        // and never in the status line.
        view->status.reset();
        post_job_event(*view->job_queue, c.event);
        pass();
        EXPECT_EQ(view->update_state, c.after);
        EXPECT_EQ(view->status, std::nullopt);
    }
    // The install job still runs: a late answer must not offer the update again.
    view->update_state = Installing{"9.0.0"};
    post_job_event(*view->job_queue, UpdateChecked{false, std::optional<UpdateInfo>{info}});
    post_job_event(*view->job_queue, UpdateChecked{true, Error{"offline"}});
    pass();
    EXPECT_EQ(view->update_state, UpdateState{Installing{"9.0.0"}});
    EXPECT_EQ(view->status, std::nullopt);

    // A message in the result means that the install failed. Unlike a failed check, it goes to the
    // status line as well as the state.
    post_job_event(*view->job_queue, UpdateInstalled{"The download failed."});
    pass();
    EXPECT_EQ(view->update_state, UpdateState{Failed{"The download failed."}});
    EXPECT_EQ(view->status, "The download failed.");
    EXPECT_TRUE(view->status_is_error);
}

// No message means success. The state stays Installing while the app quits, so the update is not
// offered again, and relaunch_pending records that a restart is due.
TEST_F(Poll, InstalledUpdateQuitsWithoutARedraw) {
    view->update_state = Installing{"9.0.0"};
    post_job_event(*view->job_queue, UpdateInstalled{});
    pass();
    EXPECT_TRUE(view->relaunch_pending);
    EXPECT_EQ(view->update_state, UpdateState{Installing{"9.0.0"}});
    EXPECT_EQ(shell->quits, 1);
    EXPECT_EQ(shell->redraws, 0);
}

// The error is applied first and then replaced by the later answer, so UpToDate remains. Three
// events in one pass still cost a single redraw.
TEST_F(Poll, EventsApplyInPostingOrder) {
    post_job_event(*view->job_queue, UpdateChecked{true, Error{"first"}});
    post_job_event(*view->job_queue, AgentChecked{false});
    post_job_event(*view->job_queue, UpdateChecked{true, std::optional<UpdateInfo>{}});
    pass();
    EXPECT_EQ(view->update_state, UpdateState{UpToDate{}});
    EXPECT_EQ(view->agent_installed, false);
    EXPECT_EQ(shell->redraws, 1);
}

// In the shell, kill -0 sends no signal and only tells whether the process exists, so the script
// waits for the old app to end before it deletes and opens bundles. The argument after the script
// text becomes $0, which is why "sh" is there: the parked bundle is then $1 and the new one $2.
TEST(Relaunch, ScriptAndArguments) {
    EXPECT_EQ(relaunch_script(4242),
              "while kill -0 4242 2>/dev/null; do sleep 0.2; done; rm -rf \"$1\"; open \"$2\"");
    EXPECT_EQ(relaunch_arguments(7, "/Apps/Vornix.app"),
              (std::vector<std::string>{"-c", relaunch_script(7), "sh", "/Apps/.Vornix-old.app",
                                        "/Apps/Vornix.app"}));
}

TEST(Relaunch, PathsReachTheScriptAsArgumentsOnly) {
    // A bundle path full of shell syntax must stay a path: remove the parked bundle, open the
    // new one, and run nothing else.
    TempDir dir;
    // If the shell expanded this name, the command inside it would create "pwned" in the working
    // directory, which is the temporary folder checked at the end. The space and quotes would
    // split or break an unquoted path.
    const std::string apps = dir / "A $(touch pwned) \"q\"";
    const std::string bundle = apps + "/Vornix.app";
    mkdirp(bundle);
    write_file(apps + "/.Vornix-old.app/Contents/x", 1);
    write_text(dir / "bin/open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$OPEN_LOG\"\n");
    ::chmod((dir / "bin/open").c_str(), 0755);
    const pid_t ended = 999999;  // no such process
    const ProgramRun run =
        run_program("/bin/sh", relaunch_arguments(ended, bundle), dir.path(),
                    {{"PATH", dir / "bin" + ":/usr/bin:/bin"}, {"OPEN_LOG", dir / "open.log"}});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_FALSE(exists_no_follow(apps + "/.Vornix-old.app"));
    EXPECT_TRUE(exists_no_follow(bundle));
    // An exact match shows that the path arrived as one argument with its special characters
    // intact.
    EXPECT_EQ(read_text(dir / "open.log"), bundle);
    EXPECT_FALSE(exists_no_follow(dir / "pwned"));
}

}  // namespace
}  // namespace vornix::test

/*
 * Brings the results of scans and background jobs into the view on the main thread. A one-shot
 * timer of the shell runs a pass, which first takes the scan's new finds and progress, then takes
 * the queued job events and applies them in posting order, and redraws once if something arrived.
 * Each pass sets the timer for the next, until the view is gone or a relaunch has begun. Handlers
 * of jobs with a busy label clear it whether the job succeeded or failed, since the window's
 * commands are refused while it is set.
 */
#include "app/poll.hpp"

#include <algorithm>
#include <unordered_set>

#include "app/frame_stages.hpp"
#include "app/relaunch.hpp"
#include "common/display_text.hpp"
#include "schedule/launch_agent.hpp"
#include "store/history.hpp"
#include "store/settings.hpp"
#include "view/item_merge.hpp"
#include "view/kept_paths.hpp"
#include "view/overloaded.hpp"

namespace vornix {

namespace {

constexpr std::string_view TRASH_SUFFIX =
    " Drives without a Recycle Bin or Trash (some USB and SD cards) need permanent delete.";
constexpr std::string_view PERMANENT_SUFFIX = " Some files may be in use or need admin rights.";

// The cursor item's path key, remembered across a change of the item list.
std::optional<std::string> cursor_key(const Vornix& view) {
    if (!view.cursor || *view.cursor >= view.items.size()) return std::nullopt;
    return std::string(view.items[*view.cursor].keys.path_key());
}

// Gives none both when no key was remembered and when its item has left the list.
std::optional<std::size_t> index_of_key(const Vornix& view, const std::optional<std::string>& key) {
    if (!key) return std::nullopt;
    for (std::size_t i = 0; i < view.items.size(); ++i) {
        if (view.items[i].keys.path_key() == *key) return i;
    }
    return std::nullopt;
}

// Adds the finds, each checked when suggested and not kept, in their places by size.
void merge_finds(Vornix& view, std::vector<ScanItem>& found) {
    const KeptPaths kept(view.settings.keep);
    std::vector<ViewItem> incoming;
    incoming.reserve(found.size());
    for (ScanItem& item : found) {
        // The item is moved into its entry first and judged there, because covers takes a
        // ViewItem; the scan item in found must not be read afterwards.
        ViewItem& entry = incoming.emplace_back(std::move(item), false);
        entry.checked = entry.item.suggested && !kept.covers(entry);
    }
    // The cursor is passed along because it is an index, and finds inserted before its item would
    // otherwise leave it pointing at another one.
    merge_by_size(view.items, incoming, view.cursor);
}

// Returns whether something visible changed. The handle stays set after a scan ends, so this also
// runs for finished scans, where equal counters and an empty take report no change.
bool poll_scan(Vornix& view) {
    if (!view.scan) return false;
    std::vector<ScanItem> found;
    ScanTake take = take_scan_items(*view.scan->state, found);
    bool changed = false;
    if (!found.empty()) {
        merge_finds(view, found);
        changed = true;
    }
    if (take.folders_scanned != view.folders_scanned || take.current_path != view.current_folder) {
        view.folders_scanned = take.folders_scanned;
        view.current_folder = std::move(take.current_path);
        changed = true;
    }
    // The scanning flag lets the end of a scan be handled once. Without it each later pass would
    // see done again and stretch the duration, which is measured up to the pass that notices the
    // end.
    if (take.done && view.scanning) {
        view.scanning = false;
        if (view.scan_started) {
            const auto elapsed = std::chrono::steady_clock::now() - *view.scan_started;
            view.last_scan_duration =
                std::max(std::chrono::nanoseconds::zero(),
                         std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed));
        } else {
            view.last_scan_duration.reset();
        }
        changed = true;
    }
    return changed;
}

void apply_cleared(Vornix& view, Cleared& event) {
    view.operation_label.reset();
    // Must be read before the erase, which shifts indices: with the cursor at 3 and item 1
    // cleared, the same key is found again at 2. If the cursor's own item was cleared, the cursor
    // becomes none and the frame stages repair it.
    const std::optional<std::string> remembered = cursor_key(view);
    std::unordered_set<std::string_view> gone;
    gone.reserve(event.cleared.size());
    // The set holds views into these strings, so all keys are built before the first insert and
    // must stay alive and unmoved until the erase is done.
    std::vector<std::string> keys;
    keys.reserve(event.cleared.size());
    for (const std::string& path : event.cleared) keys.push_back(path_prefix_key(path));
    for (const std::string& key : keys) gone.insert(key);
    std::erase_if(view.items,
                  [&](const ViewItem& item) { return gone.contains(item.keys.path_key()); });
    view.cursor = index_of_key(view, remembered);

    const std::string count = std::to_string(event.cleared.size());
    if (event.failed.empty()) {
        set_status(view,
                   "Cleared " + count + " items and got back " + format_size(event.bytes) + ".",
                   false);
        return;
    }
    const std::string_view suffix = view.clear_permanent ? PERMANENT_SUFFIX : TRASH_SUFFIX;
    // Only the first failure's text is shown, after the number of failures; the flag marks the
    // line as an error even if other items were cleared.
    set_status(view,
               "Cleared " + count + " (" + format_size(event.bytes) + "), " +
                   std::to_string(event.failed.size()) + " failed: " + event.failed.front().error +
                   "." + std::string(suffix),
               true);
}

// The saved setting follows the agent's real state: it changes only after the switch succeeded,
// and a failure leaves both the setting and agent_installed as they were.
void apply_agent_toggled(Vornix& view, AgentToggled& event) {
    view.auto_clean_busy.reset();
    if (!event.outcome.ok()) {
        set_status(view, "Couldn't change the background task: " + event.outcome.error(), true);
        return;
    }
    const bool on = *event.outcome;
    view.agent_installed = on;
    view.settings.enabled = on;
    save_settings(view.settings);
    if (on) {
        set_status(view,
                   "Auto-clean is on. It runs daily at " + std::string(DAILY_RUN_TIME) +
                       " in the background.",
                   false);
    } else {
        set_status(view, "Auto-clean is off and the background task was removed.", false);
    }
}

void apply_agent_checked(Vornix& view, AgentChecked& event) {
    if (event.installed.ok()) {
        view.agent_installed = *event.installed;
        return;
    }
    // The agent may be missing although auto-clean is on: say so rather than stay silent.
    set_status(view, "Couldn't check the background task: " + event.installed.error(), true);
}

// Sets one of preview and preview_error and resets the other, so a stale list never stands beside
// a newer error.
void apply_preview_ready(Vornix& view, PreviewReady& event) {
    view.auto_clean_busy.reset();
    if (event.items.ok()) {
        view.preview = std::move(*event.items);
        view.preview_error.reset();
    } else {
        view.preview.reset();
        view.preview_error = event.items.error();
    }
}

void apply_auto_clean_done(Vornix& view, AutoCleanDone& event) {
    view.auto_clean_busy.reset();
    // The run may have cleared items that the cached preview still lists.
    drop_preview(view);
    // A note replaces the summary and is shown as an error, whatever the run's counts are.
    if (event.run.note) {
        set_status(view, *event.run.note, true);
    } else {
        set_status(view,
                   "Auto-clean cleared " + std::to_string(event.run.items) + " items (" +
                       format_size(event.run.bytes) + ").",
                   false);
    }
    // The job recorded its run in the stored history from its own thread, so the view's copy has
    // to be loaded again.
    view.history = load_history();
}

void apply_update_checked(Vornix& view, UpdateChecked& event) {
    // A late answer (the start-up check still running) must not end Installing: the install job
    // still runs, and offering the update again would let a second install race it over the
    // bundle and its staging folder.
    if (std::holds_alternative<Installing>(view.update_state)) return;
    if (!event.result.ok()) {
        if (event.user_initiated) {
            view.update_state = Failed{event.result.error()};
        } else {
            view.update_state = Idle{};  // the automatic check fails silently
        }
        return;
    }
    // The condition tests the optional itself: a value is a newer version, and none means the
    // current one is up to date.
    if (std::optional<UpdateInfo>& info = *event.result) {
        view.update_state = Available{std::move(*info)};
    } else {
        view.update_state = UpToDate{};
    }
}

void apply_update_installed(Vornix& view, UpdateInstalled& event) {
    if (!event.error) {
        // Only sets a flag; poll_background_results acts on it after the remaining events of the
        // batch have been applied.
        view.relaunch_pending = true;
        return;
    }
    // The state takes a copy before the next line moves the text into the status; swapping the two
    // lines would leave the state with a moved-from string.
    view.update_state = Failed{*event.error};
    set_status(view, std::move(*event.error), true);
}

void relaunch(Vornix& view) {
    start_relaunch_shell();
    view.shell->quit();
}

// The timer holds a weak reference, so it does not keep a closed window's view alive. The next
// pass is set only after this one has finished, so passes never pile up when one takes long.
void schedule_next_pass(const ViewRef& ref, Shell& shell) {
    shell.schedule(UI_POLL_INTERVAL, [ref] {
        const std::shared_ptr<Vornix> view = ref.lock();
        if (!view) return;
        poll_background_results(*view);
        // After the relaunch has started the application is quitting; a second relaunch
        // would remove and open the bundle again.
        if (view->relaunch_pending) return;
        schedule_next_pass(ref, *view->shell);
    });
}

}  // namespace

// Each alternative of JobEvent needs a handler here, or the visit does not compile. The handlers
// may move data out of the event, so it must not be used again afterwards.
void apply_job_event(Vornix& view, JobEvent& event) {
    std::visit(Overloaded{
                   [&](Cleared& e) { apply_cleared(view, e); },
                   [&](AgentToggled& e) { apply_agent_toggled(view, e); },
                   [&](AgentChecked& e) { apply_agent_checked(view, e); },
                   [&](PreviewReady& e) { apply_preview_ready(view, e); },
                   [&](AutoCleanDone& e) { apply_auto_clean_done(view, e); },
                   [&](UpdateChecked& e) { apply_update_checked(view, e); },
                   [&](UpdateInstalled& e) { apply_update_installed(view, e); },
               },
               event);
}

void poll_background_results(Vornix& view) {
    // Finds go in before the job events, and both share the single redraw at the end.
    bool changed = poll_scan(view);
    std::vector<JobEvent> events = take_job_events(*view.job_queue);
    if (!events.empty()) changed = true;
    for (JobEvent& event : events) apply_job_event(view, event);

    if (view.relaunch_pending) {
        // Nothing is drawn any more, but input may still arrive before the quit takes effect.
        if (changed) run_frame_stages(view);
        relaunch(view);
    } else if (changed) {
        request_redraw(view);
    }
}

// The first pass comes one interval later, not within this call, so new_main_view can finish
// filling the view. The view must already be owned by a shared pointer, or no loop starts.
void start_poll_loop(ViewRef view) {
    const std::shared_ptr<Vornix> strong = view.lock();
    if (strong) schedule_next_pass(view, *strong->shell);
}

}  // namespace vornix

#pragma once
// The main view state: the root view of the one window. It is created by new_main_view and
// owned through a shared pointer by the toolkit's window; every main-thread task, alert or
// picker answer and element handler holds only a weak reference, so whatever arrives after the
// view is gone does nothing. Main thread only; jobs and scan workers share only the job queue
// and a scan's state with it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/job_queue.hpp"
#include "app/shell.hpp"
#include "common/path.hpp"
#include "scanner/drives.hpp"
#include "scanner/scan_state.hpp"
#include "store/history.hpp"
#include "store/settings.hpp"
#include "view/filter_chip.hpp"
#include "view/filter_suggestions.hpp"
#include "view/frame_memo.hpp"
#include "view/list_rows.hpp"
#include "view/update_state.hpp"
#include "view/view_item.hpp"

namespace vornix {

inline constexpr std::chrono::milliseconds UI_POLL_INTERVAL{120};

struct Vornix {
    FocusHandle focus_handle;
    std::string query;
    std::vector<FilterChip> chips;
    std::optional<std::size_t> editing_chip;
    // Written by the frames in search mode, and once as a list settles (those the editor opens
    // with).
    std::vector<FilterSuggestion> suggestions;
    std::optional<std::size_t> highlighted_suggestion;
    ScrollList suggestion_scroll = ScrollList::Suggestions;
    bool search_mode = false;
    std::vector<ListRow> list_rows;  // written by every frame
    std::vector<Drive> drives;
    std::vector<bool> drive_enabled;  // one per drive; not saved
    std::vector<ViewItem> items;      // largest first
    std::optional<std::size_t> cursor;
    std::optional<ScanHandle> scan;  // the running scan, or the last one
    bool scanning = false;
    bool all_drives = true;
    std::uint64_t folders_scanned = 0;
    std::string current_folder;
    std::optional<std::chrono::steady_clock::time_point> scan_started;
    std::optional<std::chrono::nanoseconds> last_scan_duration;
    std::optional<std::string> operation_label;  // "Clearing {} items…" while a clear runs
    std::optional<std::string> status;
    bool status_is_error = false;  // meaningful only while `status` is set
    std::shared_ptr<JobQueue> job_queue;
    ScrollList result_scroll = ScrollList::Results;
    std::optional<Path> home;
    Settings settings;
    std::optional<std::vector<ScanItem>> preview;
    // Why the last preview could not run; set only while `preview` is none, dropped with it.
    // The settings page shows it in place of a preview, so a failure never reads as "nothing".
    std::optional<std::string> preview_error;
    std::vector<Run> history;                    // newest first
    std::optional<std::string> auto_clean_busy;  // label of the running auto-clean job
    UpdateState update_state = Idle{};
    bool update_banner_dismissed = false;
    bool relaunch_pending = false;
    bool settings_open = false;
    bool dark = false;  // written by every frame
    bool clear_permanent = false;
    std::optional<bool> agent_installed;  // none until the start-up check answers
    bool runs_from_bundle = false;        // learnt once at start

    // What the frame stages kept of the last frame.
    FrameMemo frame_memo;

    // The toolkit this view is shown in.
    std::shared_ptr<Shell> shell;
    // The view itself, for the weak references that tasks and answers hold.
    std::weak_ptr<Vornix> self;
};

using ViewRef = std::weak_ptr<Vornix>;

// Builds the view for the window: lists the drives, makes the job queue, loads the settings,
// removes leftovers of an earlier update, starts the start-up jobs and the poll, loads the
// history and scans `folders` (unchanged, in order) when there are any.
std::shared_ptr<Vornix> new_main_view(const std::vector<Path>& folders,
                                      std::shared_ptr<Shell> shell);

// Removes ".Vornix-old.app" and then ".Vornix-update" beside the bundle (links themselves,
// never what they point to), ignoring every error.
void remove_update_leftovers_beside(const Path& bundle);

// Wraps an element handler so that it runs only while the view exists.
template <class Action>
auto bind_to_view(ViewRef view, Action action) {
    return [view = std::move(view), action = std::move(action)](auto&&... args) {
        if (const std::shared_ptr<Vornix> strong = view.lock()) {
            action(*strong, std::forward<decltype(args)>(args)...);
        }
    };
}

// The status line and its error flag, always set together.
void set_status(Vornix& view, std::string text, bool is_error);

// Runs the frame stages (rows, cursor repair, suggestions, dark flag) and then tells the shell,
// so the state is always the next frame's by the time any other input arrives. Every handler
// and poll pass that changes the state ends with it.
void request_redraw(Vornix& view);

// Forgets the cached preview and any failure of the last one.
void drop_preview(Vornix& view);

// The saved-settings rule of the window: save at once and drop the cached preview.
void save_settings_and_drop_preview(Vornix& view);

}  // namespace vornix

#pragma once
// The window's commands that remove data or change the background run. Each checks its
// preconditions, sets a busy label and starts a background job; the poll applies the result.
// Nothing is cleared without a warning alert answered with its first button. Main thread.

#include <cstdint>
#include <string>

#include "app/main_view.hpp"

namespace vornix {

inline constexpr std::string_view TRASH_NAME = "Trash";

// The footer's Clear button and cmd-backspace: counts every checked item (also those the chips
// hide) and asks; refused without a word while nothing is checked, a clear runs or a scan runs.
// The answer starts the clear only if, by then, still no clear and no scan runs.
void confirm_clear(Vornix& view);
void on_clear(Vornix& view);

// The clear alert for `count` items of `bytes` in all, by target.
Alert clear_alert(std::size_t count, std::uint64_t bytes, bool permanent);

// Starts the clear job with the items checked now, largest first; redraws.
void start_clear_job(Vornix& view);

// "Run now": refused while an auto-clean job runs, and so is its answer.
void confirm_auto_clean_now(Vornix& view);
Alert auto_clean_now_alert(const Settings& settings);
void start_auto_clean_now(Vornix& view);

// "Preview": refused while an auto-clean job runs.
void on_preview(Vornix& view);

// The auto-clean switch: refused while an auto-clean job runs. The poll changes the setting
// once the launch agent has been switched.
void toggle_auto_clean(Vornix& view);

}  // namespace vornix

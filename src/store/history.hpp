#pragma once
// The record of auto-clean runs, history.json in the application folder, newest first. Loaded
// by the window's main thread or the headless mode; appended by whichever thread ran the
// auto-clean.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

inline constexpr std::size_t HISTORY_LIMIT = 30;

// Field order is also the key order of the file.
struct Run {
    std::uint64_t at = 0;     // start, in whole seconds since 1970 (0 before that)
    bool scheduled = false;   // a headless run rather than one started in the window
    std::uint64_t items = 0;  // cleared
    std::uint64_t bytes = 0;  // scanned sizes of the cleared items
    std::uint64_t failed = 0;
    std::optional<std::string> note;

    bool operator==(const Run&) const = default;
};

// The runs in file order; empty when the file is missing or unusable in any way (never a part
// of it). Reads the file afresh at every call; never writes.
std::vector<Run> load_history();

// Puts `run` in front of the history on disk and keeps the newest HISTORY_LIMIT runs. Failures
// are not reported, and a failed write leaves the previous file as it was.
void append_run(const Run& run);

// The runs held by the text of history.json; absent when the text is unusable.
std::optional<std::vector<Run>> parse_history(std::string_view text);

// The exact text of history.json.
std::string history_text(const std::vector<Run>& runs);

}  // namespace vornix

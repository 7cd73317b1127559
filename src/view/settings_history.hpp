#pragma once
// The History lines of the settings page. Pure functions; any thread may call them.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/history.hpp"

namespace vornix {

inline constexpr std::size_t HISTORY_ROWS_SHOWN = 8;

inline constexpr std::array<std::string_view, 12> MONTH_NAMES = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

inline constexpr std::string_view NO_RUNS_TEXT = "No runs yet.";

// The run's start in UTC, "Feb 29, 2024 · 09:05 UTC"; the seconds are cut, not rounded, and
// no local time zone is applied.
std::string run_date_text(const Run& run);

struct HistoryLine {
    std::string label;     // "{date} · scheduled" or "{date} · manual"
    std::string value;     // the run's note, else its counts
    bool is_note = false;  // drawn in the warning colour
    bool operator==(const HistoryLine&) const = default;
};

// The newest HISTORY_ROWS_SHOWN runs, in history order.
std::vector<HistoryLine> history_lines(std::span<const Run> history);

}  // namespace vornix

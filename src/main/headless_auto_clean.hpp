#pragma once
// `vornix --auto-clean [--force]`: at most one auto-clean without a window, on the main thread.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/history.hpp"

namespace vornix {

// The least time, in seconds, from the newest scheduled run's start to a new unforced run.
inline constexpr std::uint64_t AUTO_CLEAN_MIN_GAP = 72000;

// "auto-clean: {} items, {} cleared, {} failed{}\n", the note in " ({})" when there is one.
std::string auto_clean_summary_line(const Run& run);

// Whether an unforced run is due at `now` (seconds since 1970; absent when the clock reads
// earlier): judged by the newest scheduled run only.
bool auto_clean_due(const std::vector<Run>& history, std::optional<std::uint64_t> now);

// The one line on standard error when no run lock can be taken, with the reason.
std::string auto_clean_lock_failure_line(std::string_view reason);

// The one line on standard error when a forced run finds another run holding the lock.
inline constexpr std::string_view AUTO_CLEAN_BUSY_LINE =
    "auto-clean: nothing cleared, another run holds the run lock\n";

// The whole mode; `args` are the arguments after the program's path. Prints the summary line
// to `out` when a run happened, or to `err` why a run that was wanted could not run, and
// returns the exit status (always 0).
int run_headless_auto_clean(const std::vector<std::string>& args, std::FILE* out,
                            std::FILE* err = stderr);

}  // namespace vornix

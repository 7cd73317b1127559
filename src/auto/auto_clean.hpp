#pragma once
// Auto-clean: scans privately, keeps the finds the user's rules allow, clears them and records
// the run. Both operations block their caller for the whole scan (and clear), so they run only
// on threads that may block: the window's preview and run jobs, or the headless mode.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/path.hpp"
#include "scanner/drives.hpp"
#include "scanner/scan_item.hpp"
#include "store/history.hpp"
#include "store/settings.hpp"

namespace vornix {

// The wait between two takes from the private scan.
inline constexpr std::chrono::milliseconds SCAN_POLL_INTERVAL{200};

// What an auto-clean scans.
struct AutoCleanScanPlan {
    std::vector<Path> roots;
    bool include_global = false;
};

// `Settings.folders` in their order without the global worker; when there are none, every
// drive's mount with the global worker exactly when installers are switched on.
AutoCleanScanPlan auto_clean_scan_plan(const Settings& settings, const std::vector<Drive>& drives);

// Whether the rules allow clearing `item`: its category switched on (never `Global`), not
// `review`, a known age of at least `days`, and not under a kept path (component-wise).
bool auto_clean_allows(const Settings& settings, const ScanItem& item);

// Keeps the allowed finds, each once (the first stays): a folder by its identity, a find without
// one or a file by its path, compared by component. Sorts them by size, largest first, equal
// sizes in their order.
std::vector<ScanItem> select_auto_clean_items(const Settings& settings,
                                              std::vector<ScanItem> finds);

// Scans (over every listed drive when `folders` is empty) and returns the selected finds. This
// is also the settings page's preview. Never fails.
std::vector<ScanItem> collect_auto_clean_items(const Settings& settings);

// Collects, clears to the Trash or permanently, appends the run to the history and returns it.
// `scheduled` is true for the headless mode. Never fails: failed clears are counted. Callers
// hold the run lock (store/run_lock.hpp) around it, so that runs never overlap.
Run run_auto_clean(const Settings& settings, bool scheduled);

// The wall clock in whole seconds since the epoch, none for a clock set before it. A run's time
// takes 0 then.
std::optional<std::uint64_t> seconds_since_epoch();

}  // namespace vornix

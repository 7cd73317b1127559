#pragma once
// Starting and stopping the window's one scan. Main thread.

#include <vector>

#include "app/main_view.hpp"
#include "common/path.hpp"
#include "scanner/drives.hpp"

namespace vornix {

// Stops and abandons any running scan (its workers are not waited for), resets the result
// state and starts a new scan over `roots`, unchanged and in order; redraws.
void start_scan(Vornix& view, const std::vector<Path>& roots, bool include_global);

// Lists the drives again and scans the switched-on ones with the global caches and installers.
void scan_selected_drives(Vornix& view);

// scan_selected_drives over a drive list already read.
void scan_selected_drives_from(Vornix& view, std::vector<Drive> drives);

// Raises the stop flag of the window's scan; the poll ends the scanning state once the scan
// reports done. Redraws.
void stop_scan(Vornix& view);

}  // namespace vornix

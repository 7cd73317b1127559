/*
 * Replaces the window's scan: the old one is cancelled, its results are cleared and the new handle
 * is stored in the view for the poll to read. Drive scans first turn the drive switches into roots
 * and then go through start_scan too. Stopping keeps the handle, so the poll can still see the
 * scan finish.
 */
#include "app/scan_control.hpp"

namespace vornix {

void start_scan(Vornix& view, const std::vector<Path>& roots, bool include_global) {
    if (view.scan) {
        // Raised before the handle is dropped, because the flag is reached through it.
        view.scan->cancel->store(true);
        view.scan.reset();
    }
    view.settings_open = false;
    view.items.clear();
    view.cursor.reset();
    view.folders_scanned = 0;
    view.status.reset();
    view.last_scan_duration.reset();
    view.scan_started = std::chrono::steady_clock::now();
    view.scanning = true;
    view.all_drives = include_global;
    view.scan = spawn_scan(roots, include_global);
    request_redraw(view);
}

void scan_selected_drives_from(Vornix& view, std::vector<Drive> drives) {
    // Switches belong to positions. Going from two drives to three turns all three on; an equal
    // count keeps them as set.
    if (drives.size() != view.drives.size()) view.drive_enabled.assign(drives.size(), true);
    view.drives = std::move(drives);
    std::vector<Path> roots;
    for (std::size_t i = 0; i < view.drives.size() && i < view.drive_enabled.size(); ++i) {
        if (view.drive_enabled[i]) roots.push_back(view.drives[i].mount);
    }
    start_scan(view, roots, true);
}

void scan_selected_drives(Vornix& view) {
    scan_selected_drives_from(view, list_drives());
}

void stop_scan(Vornix& view) {
    if (view.scan) view.scan->cancel->store(true);
    request_redraw(view);
}

}  // namespace vornix

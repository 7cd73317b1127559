/*
 * Turns the platform's disk list into the drives to scan: drives_from_disks filters and labels the
 * disks, then sorts them. When no disk passes the filters, it returns the fallback list, built
 * from folders under fixed parents, as it is, without sorting.
 */
#include "scanner/drives.hpp"

#include <algorithm>

#include "common/text.hpp"
#include "scanner/dir_reader.hpp"

namespace vornix {

std::vector<Drive> list_drives() {
    return drives_from_disks(list_platform_disks());
}

std::vector<Drive> drives_from_disks(const std::vector<PlatformDisk>& disks) {
    std::vector<Drive> kept;
    for (const PlatformDisk& disk : disks) {
        const std::string mount_text = lossy_utf8(disk.mount);
        if (disk.total == 0) continue;
        if (mount_text.starts_with("/System/Volumes")) continue;
        if (mount_text.starts_with("/private/")) continue;
        // The first disk listed for a mount wins; later ones with an equal path are dropped.
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const Drive& d) {
            return paths_equal(d.mount, disk.mount);
        });
        if (duplicate) continue;

        Drive drive;
        drive.mount = disk.mount;
        // A disk at /Volumes/Data counts as external even when not marked removable, and with an
        // empty name is then labelled "External".
        drive.external = disk.removable || mount_text.starts_with("/Volumes/");
        drive.name = lossy_utf8(disk.name);
        if (drive.name.empty()) drive.name = drive.external ? "External" : "Local disk";
        drive.total = disk.total;
        drive.available = disk.available;
        kept.push_back(std::move(drive));
    }
    // Tested after filtering, so a list holding only disks of size 0 also ends here.
    if (kept.empty()) return list_fallback_drives();
    sort_drives(kept);
    return kept;
}

std::vector<Drive> list_fallback_drives() {
    std::vector<Drive> drives{{"/", "Local disk", 0, 0, false}};
    for (const char* parent : {"/Volumes", "/media", "/mnt"}) {
        DirReader dir(parent, true);
        if (!dir.is_open()) continue;
        dir.for_each([&](std::string_view name, EntryKind kind) {
            // A link inside these parents is not listed as a drive.
            if (kind == EntryKind::Folder)
                drives.push_back({join_path(parent, name), "External", 0, 0, true});
        });
    }
    return drives;
}

void sort_drives(std::vector<Drive>& drives) {
    std::stable_sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) {
        if (a.external != b.external) return !a.external;
        return compare_paths(a.mount, b.mount) < 0;
    });
}

}  // namespace vornix

#pragma once
// The drives a full scan covers. Made anew at each call; keeps no state, so any thread may call.

#include <cstdint>
#include <string>
#include <vector>

#include "common/path.hpp"
#include "platform/disks.hpp"

namespace vornix {

struct Drive {
    Path mount;
    std::string name;  // volume name as text, or "External" / "Local disk"
    std::uint64_t total = 0;
    std::uint64_t available = 0;
    bool external = false;
};

// Never empty: the platform's disks, or the fallback list when none is usable.
std::vector<Drive> list_drives();

// list_drives over a given disk list, in the platform's order.
std::vector<Drive> drives_from_disks(const std::vector<PlatformDisk>& disks);

// "/" and the folders inside /Volumes, /media and /mnt, all with sizes 0.
std::vector<Drive> list_fallback_drives();

// Stable: internal drives first, then mount paths in component order.
void sort_drives(std::vector<Drive>& drives);

}  // namespace vornix

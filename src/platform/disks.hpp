#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/path.hpp"

namespace vornix {

// One mounted disk as the system reports it.
struct PlatformDisk {
    std::string name;  // volume label as bytes; empty when it has none
    Path mount;
    std::uint64_t total = 0;
    std::uint64_t available = 0;
    bool removable = false;
};

// The local, user-visible mounted file systems, read afresh at each call: pseudo, network and
// system-internal mounts are left out. Sizes come from statvfs (0 when it fails).
std::vector<PlatformDisk> list_platform_disks();

}  // namespace vornix

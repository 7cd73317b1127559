#pragma once
// Where a folder lies: its identity and the mount that holds it, read through descriptors
// without following links. Both the clear and the scan ask it, so that what a scan offers is
// what a clear may remove. Any thread may call.

#include <cstdint>
#include <optional>

#include "scanner/scan_item.hpp"

namespace vornix {

// A folder's identity and its mount (absent when the system does not say; the device then
// decides alone).
struct FolderPlace {
    FileIdentity identity;
    std::optional<std::uint64_t> mount_id;

    // Another device, or a bind mount of a folder of the same one, is another file system here.
    bool same_file_system(const FolderPlace& other) const;
};

// The place of `name` in the open folder `folder_fd` (or of the folder itself for ""), not
// following a link.
std::optional<FolderPlace> folder_place(int folder_fd, const char* name);

// Whether the open folder `fd` is a mount point: it lies on another file system than the open
// folder `above_fd` that holds it, so nothing of it goes with the folder above. True when
// either place cannot be read.
bool is_mounted_apart(int fd, int above_fd);

}  // namespace vornix

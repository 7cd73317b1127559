#pragma once
// The kernel's table of the mounts the calling thread sees. Any thread may call.

#include <optional>

namespace vornix {

// Whether anything is mounted strictly inside the open folder `folder_fd`, whatever its file
// system: a bind mount of a folder of the same one counts, and so does a mount hidden under
// another or behind a folder nobody may read. Absent when the table, or where the folder lies,
// cannot be read (no /proc, or a path longer than the system hands out).
std::optional<bool> has_mount_inside(int folder_fd);

}  // namespace vornix

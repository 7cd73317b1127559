/*
 * Reads a folder's device, inode and mount id with one statx call, and compares two such readings
 * to tell whether both lie on one file system.
 */
#include "scanner/folder_place.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vornix {

bool FolderPlace::same_file_system(const FolderPlace& other) const {
    if (identity.device != other.identity.device) return false;
    return !mount_id || !other.mount_id || *mount_id == *other.mount_id;
}

std::optional<FolderPlace> folder_place(int folder_fd, const char* name) {
    struct statx sx {};
    // An empty name needs AT_EMPTY_PATH; without it statx fails with ENOENT instead of describing
    // the descriptor itself.
    const int flags = AT_SYMLINK_NOFOLLOW | (*name == '\0' ? AT_EMPTY_PATH : 0);
    if (::statx(folder_fd, name, flags, STATX_INO | STATX_MNT_ID, &sx) != 0) return std::nullopt;
    FolderPlace place;
    place.identity = {static_cast<std::uint64_t>(makedev(sx.stx_dev_major, sx.stx_dev_minor)),
                      static_cast<std::uint64_t>(sx.stx_ino)};
    // The kernel sets this bit when it filled the field in; unchecked, an unsupported id would
    // pass for a real mount 0.
    if ((sx.stx_mask & STATX_MNT_ID) != 0) place.mount_id = sx.stx_mnt_id;
    return place;
}

bool is_mounted_apart(int fd, int above_fd) {
    const std::optional<FolderPlace> place = folder_place(fd, "");
    const std::optional<FolderPlace> above = folder_place(above_fd, "");
    return !place || !above || !place->same_file_system(*above);
}

}  // namespace vornix

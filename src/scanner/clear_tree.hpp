#pragma once
// Working through a folder tree of any depth for the clearer: looking for a mount inside it,
// removing it, or giving its read-only files write bits. Everything happens relative to open
// folders, links are never followed, no folder on another file system is entered, and whatever
// the depth no more than MAX_OPEN_FOLDERS descriptors (and one more while a folder is opened)
// are held. Used by the clearer's thread only.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scanner/folder_place.hpp"

namespace vornix {

inline constexpr std::size_t MAX_OPEN_FOLDERS = 16;

inline constexpr std::string_view MOUNT_INSIDE_TEXT =
    "Another file system is mounted inside it, so its files were left alone";
inline constexpr std::string_view FOLDER_MOVED_TEXT =
    "A folder inside it was moved while it was being cleared";

// Why a removal stopped: the system's text, or one of the texts above.
struct ClearFailure {
    std::string text;
    bool retry_may_help = false;  // the system refused something, which write bits may change
};

// The last system error, as a failure a retry may help.
ClearFailure system_failure();

// MOUNT_INSIDE_TEXT when anything is mounted inside the open folder `top_fd`, which lies at
// `top`, so that moving the folder would take the mounted files along; the system's text when
// that cannot be told. The kernel's mount table answers where it can be read, else the walk
// below.
std::optional<ClearFailure> find_mount_inside(int top_fd, const FolderPlace& top);

// The same by walking every folder inside with the test the removal makes, and asking each
// file for its mount. A folder that cannot be looked into fails it: a mount could lie there.
std::optional<ClearFailure> find_mount_by_walking(int top_fd, const FolderPlace& top);

// Removes everything inside the open folder `top_fd`, which lies at `top`; the folder itself
// stays. Stops at the first failure and returns it.
std::optional<ClearFailure> remove_folder_contents(int top_fd, const FolderPlace& top);

// Gives every file inside the open folder that has no write bit at all the three write bits.
// Folders and links keep their modes; anything that fails is passed over.
void make_files_writable(int top_fd, const FolderPlace& top);

}  // namespace vornix

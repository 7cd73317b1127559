#pragma once
// Working through a folder tree of any depth for the clearer: removing it, or giving its
// read-only files write bits. Everything happens relative to open folders, links are never
// followed, no folder on another file system is entered, and whatever the depth no more than
// MAX_OPEN_FOLDERS descriptors (and one more while a folder is opened) are held. Used by the
// clearer's thread only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scanner/scan_item.hpp"

namespace vornix {

inline constexpr std::size_t MAX_OPEN_FOLDERS = 16;

inline constexpr std::string_view MOUNT_INSIDE_TEXT =
    "Another file system is mounted inside it, so its files were left alone";
inline constexpr std::string_view FOLDER_MOVED_TEXT =
    "A folder inside it was moved while it was being removed";

// Where a folder lies: its identity and the mount that holds it (absent when the system does
// not say; the device then decides alone).
struct FolderPlace {
    FileIdentity identity;
    std::optional<std::uint64_t> mount_id;

    bool same_file_system(const FolderPlace& other) const;
};

// The place of `name` in the open folder `folder_fd` (or of the folder itself for ""), not
// following a link.
std::optional<FolderPlace> folder_place(int folder_fd, const char* name);

// Why a removal stopped: the system's text, or one of the texts above.
struct ClearFailure {
    std::string text;
    bool retry_may_help = false;  // the system refused something, which write bits may change
};

// The last system error, as a failure a retry may help.
ClearFailure system_failure();

// Removes everything inside the open folder `top_fd`, which lies at `top`; the folder itself
// stays. Stops at the first failure and returns it.
std::optional<ClearFailure> remove_folder_contents(int top_fd, const FolderPlace& top);

// Gives every file inside the open folder that has no write bit at all the three write bits.
// Folders and links keep their modes; anything that fails is passed over.
void make_files_writable(int top_fd, const FolderPlace& top);

}  // namespace vornix

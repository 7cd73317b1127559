#pragma once
// The only code that removes what a scan found. Runs on the calling job's thread, never asks
// and never stops early: one result per given target, in order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/path.hpp"
#include "scanner/scan_item.hpp"

namespace vornix {

// A path to clear and what it led to when it was found (ScanItem::identity).
struct ClearTarget {
    Path path;
    std::optional<FileIdentity> identity;
};

struct ClearResult {
    std::string path;                  // exactly as given
    std::optional<std::string> error;  // absent when the path was cleared
};

inline constexpr std::string_view ITEM_CHANGED_TEXT =
    "The path no longer leads to what the scan found, so it was left alone";
inline constexpr std::string_view MOUNT_POINT_TEXT =
    "It is a mount point, so its content was left alone";

// Moves each path to the Trash, or deletes it permanently (with one retry after making the
// files of a folder tree writable). A path that no longer leads to the object it led to when
// it was found (a folder above it replaced by a link, say), or without a known identity,
// fails and nothing is touched. A link is removed itself, never what it points to. Neither clear
// touches a folder that is a mount point or has anything mounted inside it, and permanent
// deletion never enters another file system.
std::vector<ClearResult> clear_paths(const std::vector<ClearTarget>& targets, bool permanent);

}  // namespace vornix

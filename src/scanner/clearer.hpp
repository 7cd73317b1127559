#pragma once
// The only code that removes what a scan found. Runs on the calling job's thread, never asks
// and never stops early: one result per given path, in order.

#include <optional>
#include <string>
#include <vector>

namespace vornix {

struct ClearResult {
    std::string path;                  // exactly as given
    std::optional<std::string> error;  // absent when the path was cleared
};

// Moves each path to the Trash, or deletes it permanently (with one retry after making the
// files of a folder tree writable). A link is removed itself, never what it points to.
std::vector<ClearResult> clear_paths(const std::vector<std::string>& paths, bool permanent);

}  // namespace vornix

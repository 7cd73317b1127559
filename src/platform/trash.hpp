#pragma once

#include <string>

#include "common/result.hpp"

namespace vornix {

// Moves one file or folder (a link is moved itself) to the user's Trash, where the desktop's
// file manager can put it back. A folder goes whole, with whatever is mounted inside it, so
// emptying the Trash would delete the mounted files: callers look first. The error is the Trash
// facility's own sentence.
Status move_to_trash(const std::string& path);

}  // namespace vornix

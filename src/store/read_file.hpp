#pragma once
// Reading a small file whole. Any thread may call.

#include <optional>
#include <string>

#include "common/path.hpp"

namespace vornix {

// The file's bytes; absent when it cannot be opened or read to its end.
std::optional<std::string> read_whole_file(const Path& path);

}  // namespace vornix

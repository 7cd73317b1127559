#pragma once
// Reading and writing small files whole. Any thread may call.

#include <optional>
#include <string>
#include <string_view>

#include "common/path.hpp"
#include "common/result.hpp"

namespace vornix {

// The file's bytes; absent when it cannot be opened or read to its end.
std::optional<std::string> read_whole_file(const Path& path);

// Creates or truncates the file and writes `bytes`; the error is the system's text.
Status write_whole_file(const Path& path, std::string_view bytes);

// Writes all of `bytes` to an open descriptor; false with errno set when a write fails.
bool write_all(int fd, std::string_view bytes);

}  // namespace vornix

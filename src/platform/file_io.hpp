#pragma once
// Reading and writing small files whole. Any thread may call.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/path.hpp"
#include "common/result.hpp"

namespace vornix {

// The bytes of the regular file at `path` (a link to one is followed); absent when it is
// anything else (a pipe, a device, a folder), holds more than `limit` bytes, or cannot be
// opened or read to its end. Never waits for a writer.
std::optional<std::string> read_regular_file(const Path& path, std::size_t limit);

// Creates or truncates the file and writes `bytes`; the error is the system's text.
Status write_whole_file(const Path& path, std::string_view bytes);

// Writes all of `bytes` to an open descriptor; false with errno set when a write fails.
bool write_all(int fd, std::string_view bytes);

}  // namespace vornix

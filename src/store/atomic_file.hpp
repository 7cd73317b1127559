#pragma once
// Replacing a file whole without ever leaving it half written: a crash or a full disk keeps
// either the old content or the new. Any thread may call.

#include <string_view>

#include "common/path.hpp"

namespace vornix {

// Writes `bytes` to a new file beside `path`, flushes it to disk and renames it over `path`.
// Whether the new content is in place; on failure `path` is unchanged and no temporary file
// is left behind.
bool write_file_atomically(const Path& path, std::string_view bytes);

}  // namespace vornix

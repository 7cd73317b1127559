#pragma once
// Handing paths to the system. The system reads a path only up to its first NUL byte, so
// "/p\0/x" would name "/p": every call here refuses a path that holds one before the system
// sees it, and other code that takes a path from outside opens it through these. Any thread
// may call.

#include <sys/stat.h>

#include <string_view>

#include "common/path.hpp"
#include "common/result.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

// The failure text for a path that holds a NUL byte.
inline constexpr std::string_view PATH_HOLDS_NUL_TEXT = "The path contains a NUL character";

// Whether the system would read `path` whole.
bool holds_nul(std::string_view path);

// Fails with PATH_HOLDS_NUL_TEXT when the system would read only a part of `path`.
Status check_system_path(std::string_view path);

// open(2) with `flags` (O_CLOEXEC is always added), retried when a signal interrupts it. The
// error is the system's text, or PATH_HOLDS_NUL_TEXT; errno is EINVAL for the latter.
Result<UniqueFd> open_path(const Path& path, int flags, mode_t mode = 0);

// openat(2) of `name` in the open folder `dir_fd`, with `flags` (O_CLOEXEC is always added),
// retried when a signal interrupts it. Closed on failure, with errno set.
UniqueFd open_at(int dir_fd, const char* name, int flags);

// The path's own status (a link's, not its target's).
Result<struct stat> path_status_no_follow(const Path& path);

}  // namespace vornix

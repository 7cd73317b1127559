/*
 * Stands between the program's paths, which may hold any byte, and system calls that stop at the
 * first NUL. The calls that take a Path check it first; open_at takes a C string, which has
 * already ended at its NUL.
 */
#include "platform/file_system.hpp"

#include <fcntl.h>

#include <cerrno>

#include "common/os_error.hpp"

namespace vornix {

bool holds_nul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

Status check_system_path(std::string_view path) {
    if (holds_nul(path)) return Error{std::string(PATH_HOLDS_NUL_TEXT)};
    return {};
}

Result<UniqueFd> open_path(const Path& path, int flags, mode_t mode) {
    if (holds_nul(path)) {
        // No system call has run here, so errno is set by hand for callers that read it.
        errno = EINVAL;
        return Error{std::string(PATH_HOLDS_NUL_TEXT)};
    }
    int fd = -1;
    do {
        // O_CLOEXEC keeps the descriptor out of programs started meanwhile by other threads.
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return Error{last_os_error_text()};
    return UniqueFd(fd);
}

UniqueFd open_at(int dir_fd, const char* name, int flags) {
    int fd = -1;
    do {
        fd = ::openat(dir_fd, name, flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    // On failure this holds -1, and errno is still the one openat set.
    return UniqueFd(fd);
}

Result<struct stat> path_status_no_follow(const Path& path) {
    if (Status usable = check_system_path(path); !usable) return Error{usable.error()};
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return Error{last_os_error_text()};
    return st;
}

}  // namespace vornix

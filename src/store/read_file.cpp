/*
 * Gathers a file's bytes in chunks until read() reports the end; a failure drops what was
 * gathered.
 */
#include "store/read_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vornix {

std::optional<std::string> read_whole_file(const Path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[16384];
    for (;;) {
        // A signal may interrupt the call before any byte arrives (EINTR); the loop then reads
        // again.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

}  // namespace vornix

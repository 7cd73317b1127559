/*
 * Moves whole files through raw descriptors, with loops that carry on after signals and short
 * transfers. Reading judges the file by its open descriptor and holds to the limit twice, by the
 * reported size and by the bytes received.
 */
#include "platform/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "common/os_error.hpp"
#include "platform/file_system.hpp"

namespace vornix {

std::optional<std::string> read_regular_file(const Path& path, std::size_t limit) {
    // Without O_NONBLOCK opening a named pipe would wait for a writer that may never come.
    Result<UniqueFd> fd = open_path(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!fd) return std::nullopt;
    // Asking the descriptor rather than the path makes sure that the file checked is the file
    // read.
    struct stat st {};
    if (::fstat(fd->get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (static_cast<std::uint64_t>(st.st_size) > limit) return std::nullopt;
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd->get(), buffer, sizeof buffer);
        if (n > 0) {
            // The file may grow while it is read; the limit still holds.
            if (text.size() + static_cast<std::size_t>(n) > limit) return std::nullopt;
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            // Only a read of 0 bytes counts as the end, so a file that reports size 0 but has
            // content is still read.
            return text;
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only a part: with 10 bytes given and 4 written, the next round sends
        // the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

Status write_whole_file(const Path& path, std::string_view bytes) {
    Result<UniqueFd> fd = open_path(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (!fd) return Error{fd.error()};
    if (!write_all(fd->get(), bytes)) return Error{last_os_error_text()};
    // Some file systems report a failed write only at close, so its result counts. Releasing first
    // keeps the destructor from closing the same number again.
    if (::close(fd->release()) != 0) return Error{last_os_error_text()};
    return {};
}

}  // namespace vornix

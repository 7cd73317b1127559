/*
 * Reads the /proc/self/exe link into a buffer that doubles until the target fits.
 */
#include "platform/executable.hpp"

#include <unistd.h>

#include <vector>

#include "common/os_error.hpp"

namespace vornix {

Result<Path> running_executable_path() {
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return Error{last_os_error_text()};
        // readlink cuts a long target without saying so, so a result that fills the buffer exactly
        // is read again with twice the room.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            return Path(buffer.data(), static_cast<std::size_t>(n));
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace vornix

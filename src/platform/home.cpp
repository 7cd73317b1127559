/*
 * Looks up the home folder, using getpwuid_r with a local buffer so that threads share no result.
 */
#include "platform/home.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vornix {

std::optional<Path> home_folder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return Path(home);
    // sysconf gives -1 when it knows no size; 16384 bytes serve then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0') {
        return std::nullopt;
    }
    return Path(found->pw_dir);
}

}  // namespace vornix

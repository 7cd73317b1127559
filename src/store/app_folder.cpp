/*
 * Builds the paths of the program's own files below the home folder, which creates nothing on
 * disk, and makes a folder chain as a separate step.
 */
#include "store/app_folder.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "common/os_error.hpp"
#include "platform/home.hpp"

namespace vornix {

std::optional<Path> app_folder() {
    const std::optional<Path> home = home_folder();
    if (!home) return std::nullopt;
    return join_path(join_path(join_path(*home, "Library"), "Application Support"),
                     APP_FOLDER_NAME);
}

std::optional<Path> app_file(std::string_view name) {
    std::optional<Path> folder = app_folder();
    if (!folder) return std::nullopt;
    return join_path(*folder, name);
}

Status make_folders(const Path& folder) {
    for (std::size_t end = 1; end <= folder.size(); ++end) {
        // For "/a/b" this stops at "/a" and then "/a/b"; the next check passes over the root and
        // doubled or trailing slashes.
        if (end != folder.size() && folder[end] != '/') continue;
        if (folder[end - 1] == '/') continue;
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return Error{last_os_error_text()};
    }
    struct stat st {};
    // EEXIST was accepted above for plain files too, so the final status decides. An empty path
    // skips the loop and fails here.
    if (::stat(folder.c_str(), &st) != 0) return Error{last_os_error_text()};
    // Something else stands where the folder should be.
    if (!S_ISDIR(st.st_mode)) return Error{os_error_text(EEXIST)};
    return {};
}

}  // namespace vornix

#include "platform/mount_table.hpp"

#include <limits.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "common/path.hpp"
#include "platform/file_io.hpp"

namespace vornix {

namespace {

// Far above any real table (a line is some 150 bytes).
constexpr std::size_t MOUNT_TABLE_LIMIT = 64 * 1024 * 1024;

// The path the kernel knows the open folder by, in the same terms as its mount table.
std::optional<std::string> open_folder_path(int fd) {
    const std::string link = "/proc/thread-self/fd/" + std::to_string(fd);
    char buffer[PATH_MAX + 1];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer || buffer[0] != '/') {
        return std::nullopt;
    }
    return std::string(buffer, static_cast<std::size_t>(n));
}

// The table writes a space, tab, newline or backslash of a path as "\" and three octal digits.
std::string unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](std::size_t at) {
            return at < field.size() && field[at] >= '0' && field[at] <= '7';
        };
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The fifth field of a line: where that mount is mounted.
std::optional<std::string_view> mount_point_field(std::string_view line) {
    for (int skip = 0; skip < 4; ++skip) {
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        line.remove_prefix(space + 1);
    }
    return line.substr(0, line.find(' '));
}

}  // namespace

std::optional<bool> has_mount_inside(int folder_fd) {
    const std::optional<std::string> folder = open_folder_path(folder_fd);
    if (!folder) return std::nullopt;
    const std::optional<std::string> table =
        read_regular_file("/proc/thread-self/mountinfo", MOUNT_TABLE_LIMIT);
    if (!table || table->empty()) return std::nullopt;

    std::string_view rest = *table;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::optional<std::string_view> field = mount_point_field(line);
        if (!field) return std::nullopt;  // not the table this was written for
        const std::string mount_point = unescape(*field);
        // The kernel writes both paths in one plain form, so one lies inside the other only
        // when its bytes begin with the other's.
        if (!mount_point.starts_with(*folder)) continue;
        const std::optional<std::string> below = path_rest_after(mount_point, *folder);
        if (below && !below->empty()) return true;
    }
    return false;
}

}  // namespace vornix

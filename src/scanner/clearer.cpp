#include "scanner/clearer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/os_error.hpp"
#include "common/path.hpp"
#include "platform/trash.hpp"
#include "scanner/dir_reader.hpp"

namespace vornix {

namespace {

bool is_folder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Removes everything inside an open folder; 0 or the first errno.
int remove_contents(const DirReader& dir) {
    std::vector<std::pair<std::string, EntryKind>> entries;
    dir.for_each([&](std::string_view name, EntryKind kind) { entries.emplace_back(name, kind); });
    for (const auto& [name, kind] : entries) {
        if (kind == EntryKind::Folder) {
            DirReader child(dir.fd(), name.c_str());
            if (!child.is_open()) return errno;
            if (const int error = remove_contents(child); error != 0) return error;
            if (::unlinkat(dir.fd(), name.c_str(), AT_REMOVEDIR) != 0) return errno;
        } else if (::unlinkat(dir.fd(), name.c_str(), 0) != 0) {
            return errno;
        }
    }
    return 0;
}

// Removes a folder tree; a link given as the tree is removed itself. 0 or the first errno.
int remove_tree(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0 ? 0 : errno;
    {
        DirReader dir(path, false);
        if (!dir.is_open()) return errno;
        if (const int error = remove_contents(dir); error != 0) return error;
    }
    return ::rmdir(path.c_str()) == 0 ? 0 : errno;
}

// Gives every file in the tree that has no write bit at all the three write bits; folders and
// links keep their modes. A link given as the tree is not entered: the retry removes only the
// link, so the files it points to are none of its business. Failures are ignored: the retry
// reports what still stands.
void make_files_writable(const std::string& top) {
    std::vector<std::string> stack{top};
    while (!stack.empty()) {
        const std::string folder = std::move(stack.back());
        stack.pop_back();
        DirReader dir(folder, false);
        if (!dir.is_open()) continue;
        dir.for_each([&](std::string_view name, EntryKind kind) {
            switch (kind) {
                case EntryKind::Unknown:
                case EntryKind::Link:
                    return;
                case EntryKind::Folder:
                    stack.push_back(join_path(folder, name));
                    return;
                case EntryKind::Other:
                    break;
            }
            struct stat st {};
            if (::fstatat(dir.fd(), name.data(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
            if ((st.st_mode & 0222) != 0) return;
            ::fchmodat(dir.fd(), name.data(), (st.st_mode & 07777) | 0222, 0);
        });
    }
}

std::optional<std::string> delete_permanently(const std::string& path) {
    const bool folder = is_folder(path);
    const int first = folder ? remove_tree(path) : (::unlink(path.c_str()) == 0 ? 0 : errno);
    if (first == 0) return std::nullopt;
    if (!is_folder(path)) return os_error_text(first);
    make_files_writable(path);
    const int second = remove_tree(path);
    if (second == 0) return std::nullopt;
    return os_error_text(second);
}

}  // namespace

std::vector<ClearResult> clear_paths(const std::vector<std::string>& paths, bool permanent) {
    std::vector<ClearResult> results;
    results.reserve(paths.size());
    for (const std::string& path : paths) {
        ClearResult result{path, std::nullopt};
        if (permanent) {
            result.error = delete_permanently(path);
        } else if (Status moved = move_to_trash(path); !moved) {
            result.error = moved.error();
        }
        results.push_back(std::move(result));
    }
    return results;
}

}  // namespace vornix

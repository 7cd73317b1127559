#include "scanner/clear_tree.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "common/os_error.hpp"
#include "platform/file_system.hpp"
#include "platform/mount_table.hpp"
#include "scanner/dir_reader.hpp"

namespace vornix {

namespace {

enum class Pass { Look, Remove, Unlock };

struct Entry {
    std::string name;
    EntryKind kind;
};

// One folder on the way down: its descriptor (closed while deeper folders use the budget),
// what it is, its name in the folder above, and the entries not yet dealt with.
struct Level {
    UniqueFd fd;
    FileIdentity identity;
    std::string name;
    std::vector<Entry> pending;
};

// The entries of a folder opened for reading and not yet read, through its own descriptor, read
// whole before anything in it changes and kept in listing order (taken from the back). A look
// passes over links.
std::vector<Entry> list_entries(UniqueFd& folder, Pass pass) {
    DirReader dir(folder.release());
    std::vector<Entry> entries;
    dir.for_each([&](std::string_view name, EntryKind kind) {
        if (kind == EntryKind::Link && pass == Pass::Look) return;
        entries.push_back({std::string(name), kind});
    });
    folder = UniqueFd(dir.release());
    std::reverse(entries.begin(), entries.end());
    return entries;
}

void unlock_file(int folder_fd, const Entry& entry) {
    switch (entry.kind) {
        case EntryKind::Unknown:
        case EntryKind::Link:
        case EntryKind::Folder:
            return;
        case EntryKind::Other:
            break;
    }
    struct stat st {};
    if (::fstatat(folder_fd, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    if ((st.st_mode & 0222) != 0) return;
    // Not following a link, should the file have been replaced by one meanwhile.
    ::fchmodat(folder_fd, entry.name.c_str(), (st.st_mode & 07777) | 0222, AT_SYMLINK_NOFOLLOW);
}

// A file of another mount bound over one inside would go along with the folder too. Told by
// its mount alone: some file systems give their files another device than their folders.
std::optional<ClearFailure> look_at_file(int folder_fd, const std::string& name,
                                         const FolderPlace& top) {
    const std::optional<FolderPlace> place = folder_place(folder_fd, name.c_str());
    if (!place) {
        if (errno == ENOENT) return std::nullopt;  // gone meanwhile
        return system_failure();
    }
    if (place->mount_id && top.mount_id && *place->mount_id != *top.mount_id) {
        return ClearFailure{std::string(MOUNT_INSIDE_TEXT)};
    }
    return std::nullopt;
}

// Depth first through open descriptors. When more than MAX_OPEN_FOLDERS levels are open the
// highest one is closed; it is opened again through ".." of the level below it when the walk
// climbs back, and must still be the same folder. Looking and removing stop at the first
// failure (a mount met is one); unlocking passes over whatever fails.
std::optional<ClearFailure> walk_tree(int top_fd, const FolderPlace& top, Pass pass) {
    const auto fail = [pass](ClearFailure failure) -> std::optional<ClearFailure> {
        switch (pass) {
            case Pass::Look:
            case Pass::Remove:
                return failure;
            case Pass::Unlock:
                return std::nullopt;
        }
        return std::nullopt;
    };

    std::vector<Level> levels;
    std::size_t first_open = 0;  // the levels before it have closed their descriptors
    {
        // Opened again rather than shared, so that the listing starts at the folder's beginning.
        UniqueFd own = open_at(top_fd, ".", O_RDONLY | O_DIRECTORY);
        if (!own.is_open()) return fail(system_failure());
        std::vector<Entry> entries = list_entries(own, pass);
        levels.push_back({std::move(own), top.identity, {}, std::move(entries)});
    }

    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.pending.empty()) {
            if (levels.size() == 1) return std::nullopt;  // the top folder stays
            Level& above = levels[levels.size() - 2];
            if (!above.fd.is_open()) {
                UniqueFd up = open_at(level.fd.get(), "..", O_PATH | O_DIRECTORY | O_NOFOLLOW);
                struct stat st {};
                if (!up.is_open() || ::fstat(up.get(), &st) != 0 ||
                    file_identity(st) != above.identity) {
                    return fail({std::string(FOLDER_MOVED_TEXT)});
                }
                above.fd = std::move(up);
                first_open = levels.size() - 2;
            }
            const std::string name = std::move(level.name);
            levels.pop_back();
            if (pass == Pass::Remove &&
                ::unlinkat(levels.back().fd.get(), name.c_str(), AT_REMOVEDIR) != 0) {
                return system_failure();
            }
            continue;
        }

        const Entry entry = std::move(level.pending.back());
        level.pending.pop_back();
        const int folder_fd = level.fd.get();
        if (entry.kind == EntryKind::Folder ||
            (entry.kind == EntryKind::Unknown && pass == Pass::Look)) {
            UniqueFd child =
                open_at(folder_fd, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
            if (!child.is_open()) {
                if (pass == Pass::Look) {
                    if (errno == ENOTDIR) {
                        if (std::optional<ClearFailure> failure =
                                look_at_file(folder_fd, entry.name, top)) {
                            return failure;
                        }
                        continue;
                    }
                    if (errno == ELOOP || errno == ENOENT) continue;  // a link, or gone
                }
                if (std::optional<ClearFailure> failure = fail(system_failure())) return failure;
                continue;
            }
            const std::optional<FolderPlace> place = folder_place(child.get(), "");
            if (!place) {
                if (std::optional<ClearFailure> failure = fail(system_failure())) return failure;
                continue;
            }
            // A mount inside is never entered: its files belong to another file system.
            if (!place->same_file_system(top)) {
                if (std::optional<ClearFailure> failure = fail({std::string(MOUNT_INSIDE_TEXT)})) {
                    return failure;
                }
                continue;
            }
            std::vector<Entry> entries = list_entries(child, pass);
            levels.push_back({std::move(child), place->identity, entry.name, std::move(entries)});
            if (levels.size() - first_open > MAX_OPEN_FOLDERS) levels[first_open++].fd.reset();
            continue;
        }
        switch (pass) {
            case Pass::Look:
                if (std::optional<ClearFailure> failure =
                        look_at_file(folder_fd, entry.name, top)) {
                    return failure;
                }
                break;
            case Pass::Remove:
                if (::unlinkat(folder_fd, entry.name.c_str(), 0) != 0) return system_failure();
                break;
            case Pass::Unlock:
                unlock_file(folder_fd, entry);
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

ClearFailure system_failure() {
    return {last_os_error_text(), true};
}

std::optional<ClearFailure> find_mount_inside(int top_fd, const FolderPlace& top) {
    // The table costs a read of a few kilobytes; the walk, a listing of every folder inside and
    // a status of every file.
    if (const std::optional<bool> mounted = has_mount_inside(top_fd)) {
        if (*mounted) return ClearFailure{std::string(MOUNT_INSIDE_TEXT)};
        return std::nullopt;
    }
    return find_mount_by_walking(top_fd, top);
}

std::optional<ClearFailure> find_mount_by_walking(int top_fd, const FolderPlace& top) {
    return walk_tree(top_fd, top, Pass::Look);
}

std::optional<ClearFailure> remove_folder_contents(int top_fd, const FolderPlace& top) {
    return walk_tree(top_fd, top, Pass::Remove);
}

void make_files_writable(int top_fd, const FolderPlace& top) {
    walk_tree(top_fd, top, Pass::Unlock);
}

}  // namespace vornix

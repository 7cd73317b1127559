#include "scanner/clearer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/os_error.hpp"
#include "platform/file_system.hpp"
#include "platform/trash.hpp"
#include "scanner/clear_tree.hpp"

namespace vornix {

namespace {

// The folder that holds the item, opened following links (a scan root may be reached through
// one), and the item's name in it. Everything after this is relative to that folder, so the
// path is looked up once.
struct Holder {
    UniqueFd fd;
    std::string name;
};

Result<Holder> open_holder(const Path& path) {
    std::string_view rest = path;
    while (rest.size() > 1 && rest.back() == '/') rest.remove_suffix(1);
    const std::size_t slash = rest.rfind('/');
    std::string name(slash == std::string_view::npos ? rest : rest.substr(slash + 1));
    const Path folder = slash == std::string_view::npos ? Path(".")
                        : slash == 0                    ? Path("/")
                                                        : Path(rest.substr(0, slash));
    // A find is always a name inside a folder.
    if (name.empty() || name == "." || name == ".." || name == "/") {
        return Error{std::string(ITEM_CHANGED_TEXT)};
    }
    Result<UniqueFd> fd = open_path(folder, O_PATH | O_DIRECTORY);
    if (!fd) return Error{fd.error()};
    return Holder{std::move(*fd), std::move(name)};
}

// The folder `holder.name`, open, when it is still the object `expected`, lies on the file system
// of the folder that holds it, and nothing is mounted inside it: what either clear may take.
struct FoundFolder {
    UniqueFd fd;
    FolderPlace place;
};

std::optional<ClearFailure> open_found_folder(const Holder& holder, const FileIdentity& expected,
                                              FoundFolder& out) {
    // Not opened for reading: the Trash moves a folder nobody may list, and the removal opens
    // it again to list it.
    out.fd = open_at(holder.fd.get(), holder.name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW);
    if (!out.fd.is_open()) return system_failure();
    const std::optional<FolderPlace> place = folder_place(out.fd.get(), "");
    if (!place) return system_failure();
    if (place->identity != expected) return ClearFailure{std::string(ITEM_CHANGED_TEXT)};
    const std::optional<FolderPlace> above = folder_place(holder.fd.get(), "");
    if (!above) return system_failure();
    if (!place->same_file_system(*above)) return ClearFailure{std::string(MOUNT_POINT_TEXT)};
    out.place = *place;
    return find_mount_inside(out.fd.get(), out.place);
}

// Removes the folder `holder.name` when it is still what the scan found.
std::optional<ClearFailure> remove_folder(const Holder& holder, const FileIdentity& expected) {
    FoundFolder folder;
    if (std::optional<ClearFailure> failure = open_found_folder(holder, expected, folder)) {
        return failure;
    }
    // Still checked on the way down: something may be mounted meanwhile.
    if (std::optional<ClearFailure> failure =
            remove_folder_contents(folder.fd.get(), folder.place)) {
        return failure;
    }
    folder.fd.reset();
    if (::unlinkat(holder.fd.get(), holder.name.c_str(), AT_REMOVEDIR) != 0) {
        return system_failure();
    }
    return std::nullopt;
}

// Gives the files of the folder `holder.name` write bits, when it is still the object
// `expected`; any failure is the retry's to report.
void unlock_folder(const Holder& holder, const FileIdentity& expected) {
    UniqueFd fd =
        open_at(holder.fd.get(), holder.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (!fd.is_open()) return;
    const std::optional<FolderPlace> place = folder_place(fd.get(), "");
    if (!place || place->identity != expected) return;
    make_files_writable(fd.get(), *place);
}

std::optional<std::string> delete_permanently(const Holder& holder, const struct stat& found) {
    if (!S_ISDIR(found.st_mode)) {
        if (::unlinkat(holder.fd.get(), holder.name.c_str(), 0) == 0) return std::nullopt;
        return last_os_error_text();
    }
    const FileIdentity identity = file_identity(found);
    const std::optional<ClearFailure> first = remove_folder(holder, identity);
    if (!first) return std::nullopt;
    if (!first->retry_may_help) return first->text;
    // Retried only while the same folder still stands there.
    struct stat again {};
    if (::fstatat(holder.fd.get(), holder.name.c_str(), &again, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISDIR(again.st_mode) || file_identity(again) != identity) {
        return first->text;
    }
    unlock_folder(holder, identity);
    const std::optional<ClearFailure> second = remove_folder(holder, identity);
    if (!second) return std::nullopt;
    return second->text;
}

std::optional<std::string> clear_target(const ClearTarget& target, bool permanent) {
    if (Status usable = check_system_path(target.path); !usable) return usable.error();
    Result<Holder> holder = open_holder(target.path);
    if (!holder) return holder.error();
    struct stat found {};
    if (::fstatat(holder->fd.get(), holder->name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        return last_os_error_text();
    }
    if (!target.identity || file_identity(found) != *target.identity) {
        return std::string(ITEM_CHANGED_TEXT);
    }
    if (permanent) return delete_permanently(*holder, found);
    // The Trash takes a folder whole, mounts inside included, and emptying it would delete them.
    if (S_ISDIR(found.st_mode)) {
        FoundFolder folder;
        if (std::optional<ClearFailure> failure =
                open_found_folder(*holder, *target.identity, folder)) {
            return failure->text;
        }
    }
    if (Status moved = move_to_trash(target.path); !moved) return moved.error();
    return std::nullopt;
}

}  // namespace

std::vector<ClearResult> clear_paths(const std::vector<ClearTarget>& targets, bool permanent) {
    std::vector<ClearResult> results;
    results.reserve(targets.size());
    for (const ClearTarget& target : targets) {
        results.push_back({target.path, clear_target(target, permanent)});
    }
    return results;
}

}  // namespace vornix

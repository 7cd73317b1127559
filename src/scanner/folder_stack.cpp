#include "scanner/folder_stack.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace vornix {

namespace {

constexpr int SUBFOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Whether the system can refuse mount crossings while opening (older systems lack it).
std::atomic<bool> openat2_usable{true};

// Opens within the same mount without a status call; -1 with errno EXDEV at a mount point.
int open_same_mount(int parent_fd, const char* name) {
    open_how how{};
    how.flags = SUBFOLDER_FLAGS;
    how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_MAGICLINKS;
    long fd;
    do {
        fd = ::syscall(SYS_openat2, parent_fd, name, &how, sizeof how);
    } while (fd < 0 && errno == EINTR);
    return static_cast<int>(fd);
}

// All zeros when the status cannot be read: a folder without one is never climbed back to.
FileIdentity identity_of(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? file_identity(st) : FileIdentity{};
}

}  // namespace

bool is_mount_point(int fd, dev_t device) {
    struct statx st {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &st) != 0)
        return true;  // unknown: not counted
    if ((st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0)
        return (st.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return ::makedev(st.stx_dev_major, st.stx_dev_minor) != device;
}

DirReader open_subfolder(int parent_fd, const char* name, const dev_t* device) {
    if (device == nullptr) return DirReader(parent_fd, name);
    if (openat2_usable.load(std::memory_order_relaxed)) {
        const int fd = open_same_mount(parent_fd, name);
        // EXDEV: a mount point. A filter that refuses the call altogether says ENOSYS or EPERM.
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) return DirReader(fd);
        openat2_usable.store(false, std::memory_order_relaxed);
    }
    DirReader dir(parent_fd, name);
    if (dir.is_open() && is_mount_point(dir.fd(), *device)) dir.close();
    return dir;
}

void FolderStack::push(DirReader dir, std::vector<std::string> subfolders, std::size_t level,
                       std::size_t path_len) {
    last_.close();
    frames_.push_back({std::move(dir), {}, std::move(subfolders), 0, level, path_len});
    // The first folder stays open: gifts come from it.
    if (frames_.size() > window_ + 1) {
        Frame& old = frames_[frames_.size() - 1 - window_];
        if (old.dir.is_open()) {
            old.id = identity_of(old.dir.fd());
            old.dir.close();
        }
    }
}

void FolderStack::set_last(DirReader dir, std::size_t level) {
    last_ = std::move(dir);
    last_level_ = level;
}

// Climbs through ".." from a folder below `frame`: a folder that was moved meanwhile leads
// elsewhere, and its identity tells.
bool FolderStack::climb_to(Frame& frame, const DirReader& from, std::size_t from_level) {
    if (!from.is_open() || from_level <= frame.level || frame.id == FileIdentity{}) return false;
    DirReader at(from.fd(), "..");
    for (std::size_t level = from_level - 1; at.is_open() && level > frame.level; --level) {
        at = DirReader(at.fd(), "..");
    }
    if (!at.is_open() || identity_of(at.fd()) != frame.id) return false;
    frame.dir = std::move(at);
    return true;
}

bool FolderStack::take(Taken& out) {
    while (!frames_.empty()) {
        Frame& top = frames_.back();
        if (!top.dir.is_open() && !climb_to(top, last_, last_level_)) {
            frames_.pop_back();  // no longer reachable as the same folder
            continue;
        }
        last_.close();
        out.name = std::move(top.pending.back());
        top.pending.pop_back();
        out.level = top.level + 1;
        out.parent_path_len = top.path_len;
        out.dir = open_subfolder(top.dir.fd(), out.name.c_str(), device_);
        if (top.remaining() == 0) {
            set_last(std::move(top.dir), top.level);
            frames_.pop_back();
        }
        return true;
    }
    return false;
}

bool FolderStack::give_away(Gift& out) {
    if (frames_.empty()) return false;
    Frame& frame = frames_.front();
    if (!frame.dir.is_open()) {
        // It was deeper when it was closed; the top of the stack lies below it.
        const Frame& top = frames_.back();
        if (frames_.size() == 1 || !climb_to(frame, top.dir, top.level)) return false;
    }
    // Keep work for this job: all of a lower folder may go, but not all of the only one.
    const std::size_t left = frame.remaining();
    const std::size_t count = frames_.size() == 1 ? left / 2 : (left + 1) / 2;
    if (count == 0) return false;
    int fd;
    do {
        fd = ::fcntl(frame.dir.fd(), F_DUPFD_CLOEXEC, 0);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    out.parent = DirReader(fd);
    const auto begin = frame.pending.begin() + static_cast<std::ptrdiff_t>(frame.first);
    out.names.assign(std::make_move_iterator(begin),
                     std::make_move_iterator(begin + static_cast<std::ptrdiff_t>(count)));
    frame.first += count;
    out.path_len = frame.path_len;
    // Only a lower folder is ever given away whole, so the stack keeps a frame.
    if (frame.remaining() == 0) frames_.erase(frames_.begin());
    return true;
}

}  // namespace vornix

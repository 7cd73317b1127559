#include "store/run_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "common/os_error.hpp"
#include "platform/file_system.hpp"
#include "store/app_folder.hpp"

namespace vornix {

namespace {

enum class Flock { Taken, Busy, Failed };

Flock lock_exclusively(int fd) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Flock::Taken;
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Flock::Busy : Flock::Failed;
    }
}

// Opens `path` and locks it; a descriptor that cannot be locked is not kept.
LockAttempt lock_path(const Path& path, int flags, UniqueFd& into) {
    Result<UniqueFd> fd = open_path(path, flags, 0666);
    if (!fd) return {LockOutcome::Unavailable, fd.error()};
    switch (lock_exclusively(fd->get())) {
        case Flock::Taken:
            into = std::move(*fd);
            return {LockOutcome::Acquired, {}};
        case Flock::Busy:
            return {LockOutcome::Busy, {}};
        case Flock::Failed:
            return {LockOutcome::Unavailable, last_os_error_text()};
    }
    return {LockOutcome::Unavailable, {}};
}

}  // namespace

// The folder is what every run can lock whatever stands at the lock file's name (a folder, a
// file of another user); the file is locked as well when it can be opened, which keeps out a
// run of an earlier build that locks only the file. Reading is enough for a lock, so a file
// that cannot be written still serves.
LockAttempt RunLock::try_lock(const Path& path) {
    folder_.reset();
    file_.reset();
    const Path folder = parent_folder(path);
    make_folders(folder);

    LockAttempt on_folder = lock_path(folder, O_RDONLY | O_DIRECTORY, folder_);
    if (on_folder.outcome == LockOutcome::Busy) return on_folder;
    const LockAttempt on_file = lock_path(path, O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY, file_);
    if (on_file.outcome == LockOutcome::Busy) {
        folder_.reset();
        return on_file;
    }
    if (held()) return {LockOutcome::Acquired, {}};
    return on_folder;  // the folder's reason: every run can open the folder
}

}  // namespace vornix

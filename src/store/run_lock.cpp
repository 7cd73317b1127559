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

Flock lock_exclusively(int fd, LockWait wait) {
    const int operation = wait == LockWait::Yes ? LOCK_EX : LOCK_EX | LOCK_NB;
    for (;;) {
        if (::flock(fd, operation) == 0) return Flock::Taken;
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Flock::Busy : Flock::Failed;
    }
}

// Opens `path` and locks it; a descriptor that cannot be locked is not kept.
LockAttempt lock_path(const Path& path, int flags, LockWait wait, UniqueFd& into) {
    Result<UniqueFd> fd = open_path(path, flags, 0666);
    if (!fd) return {LockOutcome::Unavailable, fd.error()};
    switch (lock_exclusively(fd->get(), wait)) {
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
LockAttempt RunLock::try_lock(const Path& path, LockWait wait) {
    folder_.reset();
    file_.reset();
    const Path folder = parent_folder(path);
    make_folders(folder);

    LockAttempt on_folder = lock_path(folder, O_RDONLY | O_DIRECTORY, wait, folder_);
    if (on_folder.outcome == LockOutcome::Busy) return on_folder;
    const LockAttempt on_file =
        lock_path(path, O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY, wait, file_);
    if (on_file.outcome == LockOutcome::Busy) {
        folder_.reset();
        return on_file;
    }
    if (held()) return {LockOutcome::Acquired, {}};
    return on_folder;  // the folder's reason: every run can open the folder
}

LockAttempt lock_auto_clean_runs(RunLock& lock, LockWait wait) {
    const std::optional<Path> path = app_file(AUTO_CLEAN_LOCK_FILE_NAME);
    if (!path) return {LockOutcome::Unavailable, "no home folder"};
    return lock.try_lock(*path, wait);
}

}  // namespace vornix

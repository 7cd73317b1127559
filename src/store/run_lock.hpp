#pragma once
// An exclusive lock on a file in the application folder, held by one headless auto-clean from
// before its due check until its run is recorded. Owned by the thread that took it; released
// when the object goes (or the process ends).

#include <optional>

#include "common/path.hpp"

namespace vornix {

enum class LockOutcome {
    Acquired,
    Busy,         // another process holds it
    Unavailable,  // the lock file cannot be opened (no home folder, unwritable folder)
};

class RunLock {
  public:
    RunLock() = default;
    ~RunLock();
    RunLock(RunLock&& other) noexcept;
    RunLock& operator=(RunLock&& other) noexcept;
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Tries once, without waiting, to lock `path`, creating the file and its folders. A lock
    // already held by this object is let go first.
    LockOutcome try_lock(const Path& path);

    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace vornix

#pragma once
// An exclusive lock that every auto-clean run holds, headless or in the window, from before it
// looks at the history or scans until its run is recorded, so that overlapping runs never run
// side by side (both would select the same finds) nor lose each other's record. Owned by the
// thread that took it; released when the object goes (or the process ends).

#include <string>

#include "common/path.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

enum class LockOutcome {
    Acquired,
    Busy,         // another run holds it
    Unavailable,  // nothing could be locked (see the attempt's error)
};

struct LockAttempt {
    LockOutcome outcome = LockOutcome::Unavailable;
    std::string error;  // why nothing could be locked; empty otherwise
};

// Whether to wait while another run holds the lock. Only threads that may block wait.
enum class LockWait { No, Yes };

class RunLock {
  public:
    // Locks the lock file at `path` and the folder that holds it, creating both as needed; with
    // LockWait::Yes it waits for another holder to let go and is never Busy. A lock already held
    // by this object is let go first.
    LockAttempt try_lock(const Path& path, LockWait wait = LockWait::No);

    bool held() const { return folder_.is_open() || file_.is_open(); }

  private:
    UniqueFd folder_;
    UniqueFd file_;
};

// Takes the auto-clean run lock in the application folder; Unavailable without a home folder.
LockAttempt lock_auto_clean_runs(RunLock& lock, LockWait wait);

}  // namespace vornix

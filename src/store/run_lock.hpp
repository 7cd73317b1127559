#pragma once
// An exclusive lock held by one headless auto-clean from before its due check until its run is
// recorded, so that overlapping runs never both run nor lose each other's record. Owned by the
// thread that took it; released when the object goes (or the process ends).

#include <string>

#include "common/path.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

enum class LockOutcome {
    Acquired,
    Busy,         // another process holds it
    Unavailable,  // nothing could be locked (see the attempt's error)
};

struct LockAttempt {
    LockOutcome outcome = LockOutcome::Unavailable;
    std::string error;  // why nothing could be locked; empty otherwise
};

class RunLock {
  public:
    // Tries once, without waiting, to lock the lock file at `path` and the folder that holds
    // it, creating both as needed. A lock already held by this object is let go first.
    LockAttempt try_lock(const Path& path);

    bool held() const { return folder_.is_open() || file_.is_open(); }

  private:
    UniqueFd folder_;
    UniqueFd file_;
};

}  // namespace vornix

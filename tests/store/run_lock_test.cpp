/*
 * Checks that RunLock lets one run in at a time, with a second RunLock or a plain flock playing
 * the other run. One process is enough, because a flock belongs to the open file description and
 * two separate opens conflict even there. A lock is given up by assigning an empty RunLock or by
 * closing the descriptor, and the next attempt must then succeed.
 */
#include "store/run_lock.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using test::TempDir;

// Whatever stands at the lock file's name, one run holds the lock and a second is kept out.
TEST(RunLock, KeepsASecondRunOutWhateverStandsAtTheLockFile) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}},
        {"a file", [](const std::string& path) { test::write_file(path, 0); }},
        {"a read-only file",
         [](const std::string& path) {
             test::write_file(path, 0);
             ::chmod(path.c_str(), 0444);
         }},
        {"a folder", [](const std::string& path) { test::mkdirp(path + "/x"); }},
        {"a link to nowhere",
         [](const std::string& path) { test::make_symlink("/proc/self/none/lock", path); }},
        {"a named pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const std::string path = tmp / "app/auto-clean.lock";
        // The parent folder has to exist before make runs, since mkfifo does not create it.
        test::mkdirp(tmp / "app");
        c.make(path);
        RunLock first;
        const LockAttempt taken = first.try_lock(path);
        EXPECT_EQ(taken.outcome, LockOutcome::Acquired) << taken.error;
        EXPECT_TRUE(first.held());
        RunLock second;
        EXPECT_EQ(second.try_lock(path).outcome, LockOutcome::Busy);
        EXPECT_FALSE(second.held());
        // Replacing the holder releases its lock. The second object is used again on purpose: an
        // attempt that ended in Busy must not spoil a later one.
        first = RunLock();
        EXPECT_EQ(second.try_lock(path).outcome, LockOutcome::Acquired);
    }
}

TEST(RunLock, ARunThatLocksOnlyTheFileKeepsItOut) {
    TempDir tmp;
    const std::string path = tmp / "auto-clean.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // LOCK_NB makes an unexpected holder fail the test at once instead of hanging it.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    RunLock lock;
    EXPECT_EQ(lock.try_lock(path).outcome, LockOutcome::Busy);
    EXPECT_FALSE(lock.held());
    ::close(fd);
    // Closing the only descriptor dropped the flock, so the same object now succeeds.
    EXPECT_EQ(lock.try_lock(path).outcome, LockOutcome::Acquired);
}

// A run that waits gets the lock once the holder lets go, whether it holds the folder and the file
// or, as an earlier build did, the file only.
TEST(RunLock, AWaitingRunTakesItOnceTheHolderLetsGo) {
    for (const bool file_only : {false, true}) {
        SCOPED_TRACE(file_only ? "file only" : "folder and file");
        TempDir tmp;
        const std::string path = tmp / "app/auto-clean.lock";
        RunLock holder;
        int fd = -1;
        if (file_only) {
            // The plain open cannot create the app folder, so it is made here. The other branch
            // leaves it out, and try_lock must succeed although the folder is not there yet.
            test::mkdirp(tmp / "app");
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        } else {
            ASSERT_EQ(holder.try_lock(path).outcome, LockOutcome::Acquired);
        }
        // Atomic because the waiting thread sets it while this one reads it.
        std::atomic<bool> taken{false};
        RunLock waiter;
        std::thread waiting([&] {
            EXPECT_EQ(waiter.try_lock(path, LockWait::Yes).outcome, LockOutcome::Acquired);
            taken = true;
        });
        // Gives the waiter time to reach the held lock. If the thread starts late, the check below
        // still passes, so a slow machine causes no false failure.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(taken);
        if (file_only) {
            ::close(fd);
        } else {
            holder = RunLock();
        }
        // The join must come before waiter is read, as the other thread may still be changing it
        // until then.
        waiting.join();
        EXPECT_TRUE(waiter.held());
        EXPECT_EQ(RunLock().try_lock(path).outcome, LockOutcome::Busy);
    }
}

TEST(RunLock, NothingToLockSaysWhy) {
    TempDir tmp;
    // A regular file stands where a parent folder is needed, so no lock can be set up below it.
    // That is reported as Unavailable with the system's reason, apart from Busy, which means
    // another run holds the lock.
    test::write_file(tmp / "file", 0);
    RunLock lock;
    const LockAttempt attempt = lock.try_lock(tmp / "file/app/auto-clean.lock");
    EXPECT_EQ(attempt.outcome, LockOutcome::Unavailable);
    EXPECT_EQ(attempt.error, "Not a directory (os error 20)");
    EXPECT_FALSE(lock.held());
}

}  // namespace
}  // namespace vornix

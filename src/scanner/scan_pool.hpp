#pragma once
// The helper threads of one scan. A scan's root workers and its global worker do their own
// work and, when they see a helper with nothing to do, give part of the folders still ahead of
// them away as tasks; the helpers run those tasks. One mutex guards the queue and the groups;
// no task runs while it is held and no other lock is taken under it. Shared by reference count
// between the scan's workers and its helpers; the helpers end once every worker has left.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace vornix {

class ScanPool {
  public:
    // Tasks that belong together (one root's walk, one folder measurement), with the one thread
    // that waits for them in finish(). Lives on its owner's stack until finish() returns.
    class Group {
      public:
        Group() = default;
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

      private:
        friend class ScanPool;
        std::size_t outstanding_ = 0;                // queued or running; under the pool's mutex
        bool owner_sleeps_ = false;                  // under the pool's mutex
        std::atomic<bool> owner_wants_work_{false};  // read by donors without the lock
        std::condition_variable wake_owner_;
    };

    // Starts `helpers` detached threads (fewer when the system refuses some); `sources` is the
    // number of workers that will call leave().
    static std::shared_ptr<ScanPool> start(std::size_t helpers, std::size_t sources);

    // Helpers for a scan on this machine: one per processor this process may run on, less the
    // worker itself, within a bound that keeps the scan's open descriptors few and well inside
    // the process's limit.
    static std::size_t helpers_for_this_machine();

    // Whether a job of `group` should give work away now. Any thread; no lock.
    bool wants_work(const Group& group) const {
        return hungry_.load(std::memory_order_relaxed) > 0 ||
               group.owner_wants_work_.load(std::memory_order_relaxed);
    }

    // Queues `task` as work of `group`. Tasks never wait for other tasks.
    void submit(Group& group, std::function<void()> task);

    // Runs the queued tasks of `group` on this thread and returns when none is queued or
    // running. Only the group's owner calls it.
    void finish(Group& group);

    // One of the `sources` workers is done; after the last, the helpers end.
    void leave();

    ScanPool(const ScanPool&) = delete;
    ScanPool& operator=(const ScanPool&) = delete;
    explicit ScanPool(std::size_t sources) : sources_(sources) {}

  private:
    struct Task {
        Group* group;
        std::function<void()> run;
    };

    void helper_loop();
    void update_hunger();         // under the lock
    void complete(Group& group);  // under the lock

    std::mutex mutex_;
    std::condition_variable wake_helper_;
    std::deque<Task> queue_;
    std::size_t sleeping_helpers_ = 0;
    std::size_t sources_;
    std::atomic<long> hungry_{0};  // sleeping helpers minus queued tasks
};

}  // namespace vornix

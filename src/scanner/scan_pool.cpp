#include "scanner/scan_pool.hpp"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <system_error>
#include <thread>

namespace vornix {

namespace {

// Every running job keeps a few folders open; this bounds the threads and so the descriptors.
constexpr std::size_t MAX_HELPERS = 15;

// Descriptors one thread may hold at once: a walking job's folders and a measuring job's, each
// with the folder being listed and the one to climb back from, and a gift waiting in the queue.
constexpr rlim_t DESCRIPTORS_PER_THREAD = 24;

}  // namespace

std::shared_ptr<ScanPool> ScanPool::start(std::size_t helpers, std::size_t sources) {
    auto pool = std::make_shared<ScanPool>(sources);
    for (std::size_t i = 0; i < helpers; ++i) {
        try {
            std::thread([pool] { pool->helper_loop(); }).detach();
        } catch (const std::system_error&) {
            break;  // fewer helpers: the workers do the rest themselves
        }
    }
    return pool;
}

std::size_t ScanPool::helpers_for_this_machine() {
    std::size_t processors = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        processors = static_cast<std::size_t>(CPU_COUNT(&set));
    } else {
        processors = std::thread::hardware_concurrency();
    }
    std::size_t helpers = std::min(processors > 1 ? processors - 1 : 0, MAX_HELPERS);
    // Half the open-file limit is left to the rest of the process.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const rlim_t threads = limit.rlim_cur / 2 / DESCRIPTORS_PER_THREAD;
        helpers = std::min<std::size_t>(helpers, threads > 1 ? threads - 1 : 0);
    }
    return helpers;
}

void ScanPool::update_hunger() {
    hungry_.store(static_cast<long>(sleeping_helpers_) - static_cast<long>(queue_.size()),
                  std::memory_order_relaxed);
}

void ScanPool::complete(Group& group) {
    if (--group.outstanding_ == 0 && group.owner_sleeps_) group.wake_owner_.notify_one();
}

void ScanPool::submit(Group& group, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    queue_.push_back({&group, std::move(task)});
    ++group.outstanding_;
    update_hunger();
    group.owner_wants_work_.store(false, std::memory_order_relaxed);
    if (group.owner_sleeps_) {
        group.wake_owner_.notify_one();
    } else if (sleeping_helpers_ > 0) {
        wake_helper_.notify_one();
    }
}

void ScanPool::finish(Group& group) {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto own = std::find_if(queue_.begin(), queue_.end(),
                                      [&](const Task& task) { return task.group == &group; });
        if (own != queue_.end()) {
            std::function<void()> run = std::move(own->run);
            queue_.erase(own);
            update_hunger();
            lock.unlock();
            run();
            run = nullptr;
            lock.lock();
            complete(group);
            continue;
        }
        if (group.outstanding_ == 0) break;
        // Nothing of ours is queued: the group's running tasks may give work to this thread.
        group.owner_wants_work_.store(true, std::memory_order_relaxed);
        group.owner_sleeps_ = true;
        group.wake_owner_.wait(lock);
        group.owner_sleeps_ = false;
        group.owner_wants_work_.store(false, std::memory_order_relaxed);
    }
}

void ScanPool::leave() {
    std::lock_guard lock(mutex_);
    if (sources_ > 0 && --sources_ == 0) wake_helper_.notify_all();
}

void ScanPool::helper_loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!queue_.empty()) {
            Task task = std::move(queue_.front());
            queue_.pop_front();
            update_hunger();
            lock.unlock();
            task.run();
            task.run = nullptr;  // the task's captures go before the lock is taken again
            lock.lock();
            complete(*task.group);
            continue;
        }
        if (sources_ == 0) return;
        ++sleeping_helpers_;
        update_hunger();
        wake_helper_.wait(lock);
        --sleeping_helpers_;
        update_hunger();
    }
}

}  // namespace vornix

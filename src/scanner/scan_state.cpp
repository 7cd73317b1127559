/*
 * Starts the detached threads of one scan and hands their finds to its single reader. The count of
 * workers is set before the first thread starts, and each root worker walks its tree, leaves the
 * pool and then counts itself off, the last one setting `done`. The reader calls the take function
 * repeatedly; finds, progress and `done` are read under one lock, so a take that sees `done` also
 * carries the last finds.
 */
#include "scanner/scan_state.hpp"

#include <algorithm>
#include <system_error>
#include <thread>

#include "scanner/global_caches.hpp"
#include "scanner/scan_pool.hpp"
#include "scanner/walk.hpp"

namespace vornix {

namespace {

// A worker that could not be started still counts as finished, so that `done` is reached.
template <typename Body>
void start_worker(ScanState& state, ScanPool& pool, Body body) {
    try {
        std::thread(std::move(body)).detach();
    } catch (const std::system_error&) {
        // The pool was told to expect this worker, so its place is given back here; otherwise the
        // helpers would never end.
        pool.leave();
        finish_scan_worker(state);
    }
}

}  // namespace

ScanHandle spawn_scan(const std::vector<Path>& roots, bool include_global) {
    ScanHandle handle{std::make_shared<ScanState>(), std::make_shared<StopFlag>(false)};
    const std::size_t workers = roots.size() + (include_global ? 1 : 0);
    {
        std::lock_guard lock(handle.state->mutex);
        // Set in full up front: a quick worker that met a smaller count could set `done` while
        // others still run.
        handle.state->workers_left = workers;
        if (workers == 0) handle.state->done = true;
    }
    if (workers == 0) return handle;
    // The helpers serve every worker; each worker leaves the pool before it finishes.
    const std::shared_ptr<ScanPool> pool =
        ScanPool::start(ScanPool::helpers_for_this_machine(), workers);
    // One copy shared by the root workers, since the detached threads may outlive the caller's
    // vector.
    auto all_roots = std::make_shared<const std::vector<Path>>(roots);
    for (const Path& root : roots) {
        start_worker(*handle.state, *pool,
                     [root, all_roots, pool, state = handle.state, stop = handle.cancel] {
                         scan_root_worker(root, *all_roots, *state, *stop, pool.get());
                     });
    }
    if (include_global) {
        start_worker(*handle.state, *pool, [pool, state = handle.state, stop = handle.cancel] {
            scan_global_worker(*state, *stop, pool.get());
        });
    }
    return handle;
}

void scan_root_worker(const Path& root, const std::vector<Path>& all_roots, ScanState& state,
                      const StopFlag& stop, ScanPool* pool) {
    walk_root(root, all_roots, stop, state, pool);
    if (pool != nullptr) pool->leave();
    finish_scan_worker(state);
}

void push_scan_item(ScanState& state, ScanItem item) {
    std::lock_guard lock(state.mutex);
    state.items.push_back(std::move(item));
}

void finish_scan_worker(ScanState& state) {
    std::lock_guard lock(state.mutex);
    // With 2 left the count drops to 1 and nothing else changes; with 1 left `done` is set. A
    // count already at 0 stays there instead of wrapping round.
    const std::uint64_t before = state.workers_left;
    if (state.workers_left > 0) --state.workers_left;
    if (before <= 1) {
        state.done = true;
        state.current_path.clear();
    }
}

ScanTake take_scan_items(ScanState& state, std::vector<ScanItem>& into) {
    std::vector<ScanItem> taken;
    ScanTake take;
    {
        std::lock_guard lock(state.mutex);
        // The swap keeps the lock short: appending to `into`, which may reallocate, waits until
        // the workers can push again.
        taken.swap(state.items);
        take.done = state.done;
        take.folders_scanned = state.folders_scanned;
        take.current_path = state.current_path;
    }
    if (into.empty()) {
        into = std::move(taken);
    } else {
        into.insert(into.end(), std::make_move_iterator(taken.begin()),
                    std::make_move_iterator(taken.end()));
    }
    return take;
}

void sort_items_by_size(std::vector<ScanItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const ScanItem& a, const ScanItem& b) { return a.size > b.size; });
}

}  // namespace vornix

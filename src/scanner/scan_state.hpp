#pragma once
// What the workers of one scan share with its single reader. The state's mutex is held for one
// push, one progress update, one worker's finish or one take, and never together with another
// lock. Workers only read the stop flag.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/path.hpp"
#include "scanner/scan_item.hpp"

namespace vornix {

inline constexpr std::uint64_t PROGRESS_STEP = 256;

struct ScanState {
    std::mutex mutex;
    std::vector<ScanItem> items;        // pushed and not yet taken, in push order
    std::string current_path;           // the folder reported last; empty before and after
    std::uint64_t folders_scanned = 0;  // grows in steps of PROGRESS_STEP
    std::uint64_t workers_left = 0;
    bool done = false;  // once set, stays set; every find is in `items` or already taken
};

using StopFlag = std::atomic<bool>;

// Shared by reference count between the reader and the workers; the state lives until the last
// of them lets go.
struct ScanHandle {
    std::shared_ptr<ScanState> state;
    std::shared_ptr<StopFlag> cancel;
};

class ScanPool;

// Starts one detached worker per root (roots used unchanged), plus the global caches and
// installers worker when `include_global` is set, and returns at once. The workers share one
// pool of helper threads sized to the machine, which ends with them.
ScanHandle spawn_scan(const std::vector<Path>& roots, bool include_global);

// Body of one root worker: walks `root` (with the pool's helpers, when there is a pool), then
// finishes.
void scan_root_worker(const Path& root, const std::vector<Path>& all_roots, ScanState& state,
                      const StopFlag& stop, ScanPool* pool);

void push_scan_item(ScanState& state, ScanItem item);

// The last step of every worker; the last one to finish sets `done`.
void finish_scan_worker(ScanState& state);

// What one take saw besides the finds.
struct ScanTake {
    bool done = false;
    std::uint64_t folders_scanned = 0;
    std::string current_path;
};

// The reader's take: moves every pending find, in order, onto the end of `into`.
ScanTake take_scan_items(ScanState& state, std::vector<ScanItem>& into);

// Stable: largest first, equal sizes keep their order.
void sort_items_by_size(std::vector<ScanItem>& items);

}  // namespace vornix

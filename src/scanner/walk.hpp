#pragma once
// The tree walk of one scan root. It runs on the root's worker thread and, with a pool, hands
// parts of the tree to idle helpers; its finds still reach the scan state in the order of a
// depth-first walk on one thread. The stop flag is read at every folder taken up.

#include <vector>

#include "common/path.hpp"
#include "scanner/measure.hpp"
#include "scanner/scan_pool.hpp"
#include "scanner/scan_state.hpp"

namespace vornix {

// Walks `root` depth-first, publishing every leftover that holds at least 1 MiB. Matched
// folders, skipped folders and the other roots of `all_roots` are never entered. Returns when
// every part is done and published.
void walk_root(const Path& root, const std::vector<Path>& all_roots, const StopFlag& stop,
               ScanState& state, ScanPool* pool = nullptr);

}  // namespace vornix

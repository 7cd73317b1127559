#pragma once
// A single-threaded reference walk of one root, publishing into `state` in its own order.

#include <vector>

#include "common/path.hpp"
#include "scanner/scan_state.hpp"

namespace vornix::test {

void serial_walk_root(const Path& root, const std::vector<Path>& all_roots, const StopFlag& stop,
                      ScanState& state);

}  // namespace vornix::test

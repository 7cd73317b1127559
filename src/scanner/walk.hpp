#pragma once
// The tree walk of one scan root and the folder measurement. Both run on a worker thread and
// read the stop flag at every folder they take up; they report nothing but their finds.

#include <cstdint>
#include <vector>

#include "common/path.hpp"
#include "scanner/scan_state.hpp"

namespace vornix {

struct FolderSize {
    std::uint64_t bytes = 0;  // recorded file lengths, not allocated space
    std::uint64_t files = 0;
};

// Sums every file below `folder` without following links inside it (the folder itself is
// followed when it is a link). After a stop, returns the sums reached so far.
FolderSize measure_folder(const Path& folder, const StopFlag& stop);

// Walks `root` depth-first, publishing every leftover that holds at least 1 MiB. Matched
// folders, skipped folders and the other roots of `all_roots` are never entered.
void walk_root(const Path& root, const std::vector<Path>& all_roots, const StopFlag& stop,
               ScanState& state);

}  // namespace vornix

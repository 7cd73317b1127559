#pragma once
// The size of a folder tree: recorded file lengths and file counts, without following links and
// without counting what is mounted inside it, whether from another device or bound from the
// same one (a clear never enters a mount, so it would not be freed). Runs on the calling worker;
// with a pool, idle helpers take parts of the tree and the call returns when every part is counted.
// The stop flag is read at every folder.

#include <sys/types.h>

#include <cstdint>

#include "common/path.hpp"
#include "scanner/dir_reader.hpp"
#include "scanner/scan_pool.hpp"
#include "scanner/scan_state.hpp"

namespace vornix {

struct FolderSize {
    std::uint64_t bytes = 0;  // recorded file lengths, not allocated space
    std::uint64_t files = 0;
};

// Sums every file below `folder` (the folder itself is followed when it is a link). After a
// stop, returns the sums reached so far.
FolderSize measure_folder(const Path& folder, const StopFlag& stop, ScanPool* pool = nullptr);

// The same for a folder already open on `device` (from the caller's status of it, so that it
// is read once).
FolderSize measure_open_folder(DirReader folder, dev_t device, const StopFlag& stop,
                               ScanPool* pool);

}  // namespace vornix

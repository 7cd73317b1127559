#pragma once
// The package-manager caches of the home folder and the old installers in Downloads and
// Desktop, looked at by one extra worker of a scan of the drives.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/path.hpp"
#include "scanner/scan_pool.hpp"
#include "scanner/scan_state.hpp"

namespace vornix {

struct GlobalCacheDir {
    std::string_view path;  // relative to the home folder or its Library folder
    std::string_view label;
    bool review;
};

extern const std::array<GlobalCacheDir, 21> HOME_CACHE_DIRS;
extern const std::array<GlobalCacheDir, 18> LIBRARY_CACHE_DIRS;
extern const std::array<std::string_view, 2> INSTALLER_FOLDERS;
extern const std::array<std::string_view, 9> INSTALLER_EXTENSIONS;
inline constexpr std::uint64_t INSTALLER_SUGGEST_DAYS = 14;

// Thread body of the extra worker: caches, then installers, then finish_scan_worker. The stop
// flag is read before each cache folder; the installer listing always runs to its end.
// With a pool, each cache folder is measured with its helpers (and the worker leaves the pool
// before it finishes).
void scan_global_worker(ScanState& state, const StopFlag& stop, ScanPool* pool = nullptr);

// The same work for a given home folder (absent: no finds), without finishing the worker.
void collect_global_finds(const std::optional<Path>& home, ScanState& state, const StopFlag& stop,
                          ScanPool* pool = nullptr);

}  // namespace vornix

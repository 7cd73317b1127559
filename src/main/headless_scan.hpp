#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "common/path.hpp"
#include "scanner/scan_item.hpp"

namespace vornix {

// Time between two takes from the running scan.
inline constexpr std::chrono::milliseconds CLI_SCAN_POLL_INTERVAL{100};

// One line of the headless listing, line break included.
std::string scan_listing_line(const ScanItem& item);

// The closing line: count and total size of the listed finds.
std::string scan_total_line(std::size_t count, std::uint64_t total_bytes);

// Scans `folders` (or every listed drive with the global caches and installers when there are
// none), prints the table sorted by size to `out` and returns the exit status.
int run_headless_scan(const std::vector<Path>& folders, std::FILE* out);

}  // namespace vornix

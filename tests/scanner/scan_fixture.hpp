#pragma once
// Runs scans over real temporary trees and collects the finds.

#include <ftw.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "scanner/scan_state.hpp"
#include "scanner/walk.hpp"

namespace vornix::test {

inline constexpr std::uint64_t MiB = 1'048'576;

// walk_root on this thread; the finds in publish order.
inline std::vector<ScanItem> walk(const std::string& root, std::vector<Path> all_roots = {}) {
    if (all_roots.empty()) all_roots.push_back(root);
    ScanState state;
    StopFlag stop{false};
    walk_root(root, all_roots, stop, state);
    return std::move(state.items);
}

// Takes from a running scan until it reports done.
inline std::vector<ScanItem> take_until_done(const ScanHandle& scan) {
    std::vector<ScanItem> items;
    while (!take_scan_items(*scan.state, items).done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return items;
}

// For nftw with FTW_DEPTH | FTW_PHYS: removes each entry once its contents are gone, a link
// itself and never its target.
inline int remove_entry(const char* path, const struct stat*, int, FTW*) {
    return ::remove(path);
}

inline std::vector<std::string> paths_of(const std::vector<ScanItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.path);
    return out;
}

}  // namespace vornix::test

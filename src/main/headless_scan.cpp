/*
 * Collects the finds of a running scan on the calling thread, then prints them as one table sorted
 * by size. Nothing is printed before the scan reports that it is done, since the order needs all
 * finds. Each find becomes one padded line, and the closing line carries the count and sum.
 */
#include "main/headless_scan.hpp"

#include <chrono>
#include <thread>

#include "common/display_text.hpp"
#include "common/saturating_sum.hpp"
#include "common/text.hpp"
#include "scanner/drives.hpp"
#include "scanner/scan_state.hpp"

namespace vornix {

std::string scan_listing_line(const ScanItem& item) {
    std::string line = pad_left(format_size(item.size), 11);
    line += ' ';
    line += pad_left(std::to_string(item.files), 8);
    line += " files  ";
    line += pad_right(category_word(item.category), 9);
    line += ' ';
    line += pad_right(item.suggested ? "*" : "", 3);
    line += ' ';
    line += pad_right(item.label, 16);
    line += ' ';
    line += lossy_utf8(item.path);
    line += "  [";
    line += item.note;
    line += "]\n";
    return line;
}

std::string scan_total_line(std::size_t count, std::uint64_t total_bytes) {
    return std::to_string(count) + " items, " + format_size(total_bytes) +
           " total (* = suggested)\n";
}

int run_headless_scan(const std::vector<Path>& folders, std::FILE* out) {
    std::vector<Path> roots = folders;
    // Taken before the drives are added: afterwards roots could hold mounts, and the global places
    // would be left out.
    const bool include_global = roots.empty();
    if (include_global) {
        for (Drive& drive : list_drives()) roots.push_back(std::move(drive.mount));
    }
    const ScanHandle scan = spawn_scan(roots, include_global);

    std::vector<ScanItem> items;
    for (;;) {
        // sleep_for resumes after a signal for the time left.
        std::this_thread::sleep_for(CLI_SCAN_POLL_INTERVAL);
        // Tested after the take, so finds handed over by the last one are still listed.
        if (take_scan_items(*scan.state, items).done) break;
    }
    sort_items_by_size(items);

    std::uint64_t total = 0;
    std::string text;
    for (const ScanItem& item : items) {
        text += scan_listing_line(item);
        saturating_add_to(total, item.size);
        // Written out in pieces of about 64 KiB, so a long listing is never held whole as text.
        if (text.size() >= 65536) {
            std::fwrite(text.data(), 1, text.size(), out);
            text.clear();
        }
    }
    text += scan_total_line(items.size(), total);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
    return 0;
}

}  // namespace vornix

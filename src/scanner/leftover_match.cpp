/*
 * Decides whether a subfolder is a project leftover and builds the item for it. A caller with the
 * parent folder open asks rule_holds_for, takes the age from idle_days_beside, and passes both age
 * and measured size to leftover_find. Checks run relative to the open parent's descriptor, and no
 * state is kept between calls.
 */
#include "scanner/leftover_match.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include "common/text.hpp"

namespace vornix {

namespace {

bool markers_hold(const LeftoverRule& rule, const DirReader& dir,
                  std::span<const std::string> entries) {
    // A rule without markers relies on its name and inner entries alone.
    if (rule.markers.empty()) return true;
    for (const std::string_view marker : rule.markers) {
        if (marker.starts_with("*.")) {
            // Dropping "*." leaves the bare extension, so "*.tf" accepts "main.tf" and, as case is
            // ignored, "MAIN.TF".
            const std::string_view wanted = marker.substr(2);
            for (const std::string& entry : entries) {
                if (ascii_iequals(name_extension(entry), wanted)) return true;
            }
        } else {
            struct stat st {};
            // Any kind of entry will do, so a folder can be a marker. Links are followed, so a
            // dangling one does not count.
            if (::fstatat(dir.fd(), std::string(marker).c_str(), &st, 0) == 0) return true;
        }
    }
    return false;
}

// Looks up paths such as ".venv/pyvenv.cfg" from the parent; with nothing required it holds.
bool inside_holds(const LeftoverRule& rule, const DirReader& dir, const std::string& name) {
    for (const std::string_view inner : rule.inside) {
        const std::string relative = join_path(name, inner);
        struct stat st {};
        if (::fstatat(dir.fd(), relative.c_str(), &st, 0) != 0) return false;
    }
    return true;
}

// Decoded names are what count; two distinct raw names can decode to the same text.
bool same_decoded_name(std::string_view a, std::string_view b) {
    if (a == b) return true;
    // Valid names decode to themselves, so two different ones can't meet; decoding is needed only
    // if one is invalid.
    if (is_valid_utf8(a) && is_valid_utf8(b)) return false;
    return lossy_utf8(a) == lossy_utf8(b);
}

}  // namespace

bool rule_holds_for(const LeftoverRule& rule, const DirReader& dir,
                    std::span<const std::string> entries, const std::string& name) {
    return markers_hold(rule, dir, entries) && inside_holds(rule, dir, name);
}

std::optional<std::uint64_t> idle_days_beside(const DirReader& dir, std::string_view match) {
    std::optional<timespec> newest;
    // Listed afresh: nothing is cached between matches.
    dir.for_each([&](std::string_view name, EntryKind) {
        // The match is left out so that its own changes don't make the project look active.
        if (same_decoded_name(name, match)) return;
        struct stat st {};
        if (::fstatat(dir.fd(), name.data(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
        const timespec t = st.st_mtim;
        if (!newest || t.tv_sec > newest->tv_sec ||
            (t.tv_sec == newest->tv_sec && t.tv_nsec > newest->tv_nsec)) {
            newest = t;
        }
    });
    if (!newest) return std::nullopt;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::int64_t seconds = now.tv_sec - newest->tv_sec;
    if (now.tv_nsec < newest->tv_nsec) --seconds;
    // A newest time in the future counts as changed today.
    if (seconds < 0) return 0;
    return static_cast<std::uint64_t>(seconds / SECONDS_PER_DAY);
}

ScanItem leftover_find(const LeftoverRule& rule, std::string_view name, Path path,
                       std::optional<std::uint64_t> idle_days, const FolderSize& size) {
    ScanItem item;
    item.idle_days = idle_days;
    // An unknown age counts as 0 days, which keeps the find from being suggested.
    const std::uint64_t d = idle_days.value_or(0);
    // The order matters: review rules are never suggested. At 30 days everything else is; a cache
    // already is at 7, but not at 6, while a build folder of 7 days is still active.
    if (rule.review) {
        item.note = "Review: " + std::string(rule.label) + " output; check before clearing";
    } else if (d >= IDLE_SUGGEST_DAYS) {
        item.note = "Project idle " + std::to_string(d) + " days; regenerates on next build";
        item.suggested = true;
    } else if (rule.category == Category::Cache && d > CACHE_SUGGEST_DAYS) {
        item.note = "Cache; rebuilt automatically";
        item.suggested = true;
    } else {
        item.note = "Active project (touched " + std::to_string(d) + "d ago)";
    }
    item.path = std::move(path);
    item.name = lossy_utf8(name);
    item.label = rule.label;
    item.size = size.bytes;
    item.files = size.files;
    item.review = rule.review;
    item.category = rule.category;
    return item;
}

}  // namespace vornix

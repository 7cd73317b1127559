#pragma once
// The user's lasting choices, stored as auto.json in the application folder. A plain value:
// the window keeps its own copy and hands copies to jobs. Loading and saving run on the
// caller's thread (the window's main thread, or the headless mode's).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/path.hpp"

namespace vornix {

// Field order is also the key order of the file.
struct Settings {
    bool enabled = false;     // the daily background run is wanted
    std::uint64_t days = 30;  // idle days from which a find may be auto-cleaned
    bool deps = true;
    bool builds = true;
    bool caches = true;
    bool installers = false;      // also runs the global worker in an auto-clean over all drives
    bool permanent = false;       // auto-clean deletes instead of moving to the Trash
    std::vector<Path> folders;    // auto-clean roots; empty means every listed drive
    std::vector<Path> keep;       // finds under these are never auto-cleaned
    std::string mode = "system";  // "light", "dark"; anything else behaves as "system"
    bool check_updates = true;

    bool operator==(const Settings&) const = default;
};

// The record auto.json holds, with defaults for absent keys; the default record whenever the
// file is missing or unusable in any way. Reads the file afresh at every call; never writes.
Settings load_settings();

// Replaces auto.json with the whole record. Failures are not reported, and a failed save
// leaves the previous file as it was.
void save_settings(const Settings& settings);

// The record held by the text of auto.json; absent when the text is unusable.
std::optional<Settings> parse_settings(std::string_view text);

// The exact text of auto.json; absent when a path in `folders` or `keep` is not valid UTF-8
// or holds NUL (the file would not load again).
std::optional<std::string> settings_text(const Settings& settings);

}  // namespace vornix

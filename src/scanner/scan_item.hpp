#pragma once
// One find of a scan. Produced by the scan workers; copied freely by readers.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/path.hpp"

namespace vornix {

// The order is used by tables elsewhere.
enum class Category { Deps, Build, Cache, Global, Installer };

// "DEPS", "BUILD", "CACHE", "GLOBAL" or "INSTALLER".
std::string_view category_word(Category category);

// Which object a path led to: its device and inode, read without following a link (a link is
// what a clear removes, not its target). Taken when the find is made, so that the clear can
// tell whether the path still leads there.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity file_identity(const struct stat& status);

struct ScanItem {
    // The fields that the passes over a long result list read come first, so that they share a
    // cache line.
    std::uint64_t size = 0;  // bytes of all files inside (or the file's length)
    std::uint64_t files = 0;
    std::optional<std::uint64_t> idle_days;  // absent for global caches and unknown ages
    bool review = false;  // check before clearing: never suggested, never auto-cleaned
    bool suggested = false;
    Category category = Category::Deps;
    std::optional<FileIdentity> identity;  // absent when it could not be read
    Path path;                             // root joined with names; never resolved
    std::string name;                      // last component as lossy UTF-8
    std::string note;                      // the reason shown with the find
    std::string label;                     // project kind, cache name or "Installer"
};

}  // namespace vornix

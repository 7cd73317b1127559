/*
 * Reduces a file status to the device and inode pair that tells objects apart, and gives each
 * category its fixed word.
 */
#include "scanner/scan_item.hpp"

namespace vornix {

FileIdentity file_identity(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::string_view category_word(Category category) {
    switch (category) {
        case Category::Deps:
            return "DEPS";
        case Category::Build:
            return "BUILD";
        case Category::Cache:
            return "CACHE";
        case Category::Global:
            return "GLOBAL";
        case Category::Installer:
            return "INSTALLER";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

}  // namespace vornix

/*
 * Builds one prefix key per kept path up front; a test then stops at the first key that matches.
 */
#include "view/kept_paths.hpp"

namespace vornix {

KeptPaths::KeptPaths(std::span<const Path> keep) {
    keys_.reserve(keep.size());
    for (const Path& kept : keep) keys_.push_back(path_prefix_key(kept));
}

bool KeptPaths::covers_key(std::string_view key) const {
    for (const std::string& kept : keys_) {
        if (key.starts_with(kept)) return true;
    }
    return false;
}

}  // namespace vornix

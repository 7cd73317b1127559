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

Path parent_folder(std::string_view path) {
    if (!path_has_parent(path)) return Path(path);
    const std::vector<std::string_view> components = path_components(path);
    if (components.size() == 1) return ".";  // a bare relative name lies in the working folder
    Path parent;
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        if (components[i] == "/") {
            parent = "/";
            continue;
        }
        if (!parent.empty() && parent.back() != '/') parent += '/';
        parent += components[i];
    }
    return parent;
}

}  // namespace vornix

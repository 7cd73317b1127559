#include "view/item_names.hpp"

#include "common/path.hpp"
#include "common/text.hpp"

namespace vornix {

bool is_project_leftover(Category category) {
    switch (category) {
        case Category::Deps:
        case Category::Build:
        case Category::Cache:
            return true;
        case Category::Global:
        case Category::Installer:
            return false;
    }
    return false;
}

std::pair<std::string, std::string> project_and_name(const ScanItem& item) {
    if (!is_project_leftover(item.category)) return {item.name, std::string()};
    const auto components = path_components(item.path);
    std::string project;
    if (components.size() >= 2) {
        const std::string_view parent = components[components.size() - 2];
        if (parent != "/" && parent != "." && parent != "..") project = lossy_utf8(parent);
    }
    return {project, item.name};
}

}  // namespace vornix

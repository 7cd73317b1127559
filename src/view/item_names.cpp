/*
 * Derives display names from an item's category and path; the pair builds on the single name, so
 * both give the same first name.
 */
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
    // Reached only by a value outside the enumerators.
    return false;
}

std::string project_name(const ScanItem& item) {
    if (!is_project_leftover(item.category)) return item.name;
    std::string_view parent;
    std::string_view last;
    std::size_t count = 0;
    // Keeps the last two components: "w/app/build" ends with parent "app" and last "build".
    visit_path_components(item.path, [&](std::string_view component) {
        parent = last;
        last = component;
        ++count;
    });
    // A lone component has no parent, and root or dot components name no folder, so the name is
    // empty.
    if (count < 2 || parent == "/" || parent == "." || parent == "..") return {};
    return lossy_utf8(parent);
}

std::pair<std::string, std::string> project_and_name(const ScanItem& item) {
    if (!is_project_leftover(item.category)) return {item.name, std::string()};
    return {project_name(item), item.name};
}

}  // namespace vornix

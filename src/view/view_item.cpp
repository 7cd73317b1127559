#include "view/view_item.hpp"

#include "common/path.hpp"
#include "view/filter_chip.hpp"
#include "view/item_names.hpp"
#include "view/unicode_text.hpp"

namespace vornix {

std::string path_key(std::string_view path) {
    std::string key;
    key.reserve(path.size() + 2);
    for (const std::string_view component : path_components(path)) {
        if (component != "/") key += component;
        key += '/';
    }
    return key;
}

ItemKeys item_keys(const ScanItem& item) {
    ItemKeys keys;
    keys.project = project_and_name(item).first;
    std::string search;
    search.reserve(keys.project.size() + item.name.size() + item.label.size() + 16);
    search += keys.project;
    search += ' ';
    search += item.name;
    search += ' ';
    search += item.label;
    search += ' ';
    search += type_name(item.category);
    keys.search_text = unicode_lower(search);
    keys.path_key = path_key(item.path);
    return keys;
}

}  // namespace vornix

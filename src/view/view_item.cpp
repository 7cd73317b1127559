#include "view/view_item.hpp"

#include <algorithm>
#include <functional>

#include "common/path.hpp"
#include "view/filter_chip.hpp"
#include "view/item_names.hpp"
#include "common/unicode_text.hpp"

namespace vornix {

std::string path_prefix_key(std::string_view path) {
    std::string key;
    key.reserve(path.size() + 2);
    for (const std::string_view component : path_components(path)) {
        if (component != "/") key += component;
        key += '/';
    }
    return key;
}

ItemKeys::ItemKeys(const ScanItem& item) {
    const std::string project = project_and_name(item).first;
    std::string search;
    search.reserve(project.size() + item.name.size() + item.label.size() + 16);
    search += project;
    search += ' ';
    search += item.name;
    search += ' ';
    search += item.label;
    search += ' ';
    search += type_name(item.category);
    const std::string parts[PARTS] = {project, item.label, unicode_lower(search),
                                      path_prefix_key(item.path)};

    std::string all;
    for (std::size_t i = 0; i < PARTS; ++i) {
        starts_[i] = static_cast<std::uint32_t>(all.size());
        all += parts[i];
    }
    starts_[PARTS] = static_cast<std::uint32_t>(all.size());
    project_hash_ = std::hash<std::string_view>{}(parts[0]);
    label_hash_ = std::hash<std::string_view>{}(parts[1]);
    if (all.size() <= INLINE_CAPACITY) {
        std::copy(all.begin(), all.end(), inline_.begin());
    } else {
        spilled_ = std::move(all);
    }
}

}  // namespace vornix

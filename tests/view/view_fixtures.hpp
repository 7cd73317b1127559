#pragma once
// Small builders for result items and suggestion lists in view and window tests.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/path.hpp"
#include "scanner/drives.hpp"
#include "view/filter_chip.hpp"
#include "view/filter_suggestions.hpp"
#include "view/view_item.hpp"

namespace vornix::testing {

struct ItemSpec {
    std::string path;
    Category category = Category::Deps;
    std::string label = "Node.js";
    std::uint64_t size = 1;
    std::optional<std::uint64_t> idle_days = std::nullopt;
    bool suggested = false;
    bool review = false;
};

inline ScanItem scan_item(const ItemSpec& spec) {
    ScanItem item;
    item.path = spec.path;
    item.name = std::string(path_file_name(spec.path).value_or(""));
    item.label = spec.label;
    item.size = spec.size;
    item.idle_days = spec.idle_days;
    item.suggested = spec.suggested;
    item.review = spec.review;
    item.category = spec.category;
    // What the path leads to now, as a scan would have taken it; a clear checks it.
    struct stat st {};
    if (::lstat(spec.path.c_str(), &st) == 0) item.identity = file_identity(st);
    return item;
}

inline ViewItem view_item(const ItemSpec& spec) {
    return ViewItem(scan_item(spec), false);
}

inline std::vector<ViewItem> view_items(const std::vector<ItemSpec>& specs) {
    std::vector<ViewItem> items;
    for (const ItemSpec& spec : specs) items.push_back(view_item(spec));
    return items;
}

// The suggestions the editor opens with: nothing typed and no chip edited.
inline std::vector<FilterSuggestion> opening_suggestions(std::span<const ViewItem> items,
                                                         std::span<const FilterChip> chips = {},
                                                         std::span<const Drive> drives = {}) {
    std::vector<FilterSuggestion> suggestions;
    std::optional<std::size_t> highlighted;
    build_filter_suggestions({.query = "",
                              .chips = chips,
                              .editing_chip = std::nullopt,
                              .items = items,
                              .drives = drives},
                             suggestions, highlighted);
    return suggestions;
}

}  // namespace vornix::testing

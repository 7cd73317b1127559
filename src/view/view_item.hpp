#pragma once
// One entry of the result list. The main view owns its list of them and changes it only on the
// main thread.

#include <string>

#include "scanner/scan_item.hpp"

namespace vornix {

// What filtering reads of an item, worked out once when the item enters the list so that every
// frame need not: the item's project part, its lower-cased search text and its path in a form
// where a component-wise prefix is a plain string prefix.
struct ItemKeys {
    std::string project;      // the first name of project_and_name
    std::string search_text;  // "{project} {name} {label} {type name}", lower-cased
    std::string path_key;     // path_key(ScanItem.path)
};

ItemKeys item_keys(const ScanItem& item);

// Each component followed by "/" (the root component is empty), so that one path begins with
// another component by component exactly when its key begins with the other's key.
std::string path_key(std::string_view path);

struct ViewItem {
    ViewItem() : ViewItem(ScanItem{}, false) {}
    ViewItem(ScanItem scan_item, bool is_checked)
        : item(std::move(scan_item)), checked(is_checked), keys(item_keys(item)) {}

    ScanItem item;  // not changed once listed: `keys` is derived from it
    bool checked = false;
    ItemKeys keys;
};

}  // namespace vornix

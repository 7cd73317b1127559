#pragma once
// One entry of the result list. The main view owns its list of them and changes it only on the
// main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/path.hpp"
#include "scanner/scan_item.hpp"

namespace vornix {

// What filtering reads of an item, worked out once when the item enters the list rather than
// on every frame. The texts are stored inside the record when they fit, so that a frame's
// passes over a list sorted by size read memory in order instead of chasing scattered
// allocations.
class ItemKeys {
  public:
    ItemKeys() = default;
    explicit ItemKeys(const ScanItem& item);

    std::string_view project() const { return part(0); }  // first name of project_and_name
    std::string_view label() const { return part(1); }    // ScanItem.label
    // "{project} {name} {label} {type name}", lower-cased.
    std::string_view search_text() const { return part(2); }
    std::string_view path_key() const { return part(3); }       // path_prefix_key(ScanItem.path)
    std::size_t project_hash() const { return project_hash_; }  // std::hash of project()
    std::size_t label_hash() const { return label_hash_; }

  private:
    static constexpr std::size_t PARTS = 4;
    static constexpr std::size_t INLINE_CAPACITY = 176;

    std::string_view part(std::size_t i) const {
        const char* data = spilled_.empty() ? inline_.data() : spilled_.data();
        return {data + starts_[i], starts_[i + 1] - starts_[i]};
    }

    std::array<std::uint32_t, PARTS + 1> starts_{};
    std::size_t project_hash_ = 0;
    std::size_t label_hash_ = 0;
    std::array<char, INLINE_CAPACITY> inline_{};
    std::string spilled_;  // all parts, when together they do not fit inline
};

// A number of its own for every entry made (copies share it): the frame stages tell an
// unchanged list by them, without reading the entries' contents.
std::uint64_t next_view_item_serial();

struct ViewItem {
    ViewItem() : ViewItem(ScanItem{}, false) {}
    ViewItem(ScanItem scan_item, bool is_checked)
        : checked(is_checked),
          serial(next_view_item_serial()),
          item(std::move(scan_item)),
          keys(item) {
        path_hash = std::hash<std::string_view>{}(keys.path_key());
    }

    bool checked = false;  // beside the item's size: the selection totals read both
    std::uint64_t serial;
    // The hash of keys.path_key(): which find a list row stands for. Next to the checked flag,
    // so that a pass over every item for both reads one cache line of each.
    std::uint64_t path_hash = 0;
    ScanItem item;  // not changed once listed: `keys` and `path_hash` are derived from it
    ItemKeys keys;
};

// So that a growing list moves its records rather than copying them.
static_assert(std::is_nothrow_move_constructible_v<ViewItem>);

}  // namespace vornix

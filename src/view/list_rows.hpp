#pragma once
// The flat rows of the result list: a header for every group with listed items, each followed
// by its items in item order. Rebuilt from nothing every frame on the main thread; an item
// index in a row is valid until the item list changes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "view/filter_chip.hpp"
#include "view/item_records.hpp"
#include "view/result_group.hpp"
#include "view/view_item.hpp"

namespace vornix {

struct GroupHeader {
    ResultGroup group;
    std::uint64_t count = 0;  // listed items of the group
    std::uint64_t bytes = 0;  // their total size
    friend bool operator==(const GroupHeader&, const GroupHeader&) = default;
};

struct ItemRow {
    std::size_t index = 0;  // into the item list
    friend bool operator==(const ItemRow&, const ItemRow&) = default;
};

using ListRow = std::variant<GroupHeader, ItemRow>;

// The frame stage: replaces `rows` (keeping its storage) with the groups of the items that
// pass `chips`, then repairs `cursor`.
void rebuild_list_rows(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                       std::vector<ListRow>& rows, std::optional<std::size_t>& cursor);

// The same from records already gathered for this frame (their `mask` is against the chips).
void rebuild_list_rows(const ItemRecords& records, std::vector<ListRow>& rows,
                       std::optional<std::size_t>& cursor);

// Keeps `cursor` when an item row carries it; otherwise moves it to the first item row, or to
// none when there is none. For rows made from `records`, without going through the rows: an
// item is listed when its record passes every chip, and the first item row follows the first
// header.
void repair_cursor(const ItemRecords& records, std::span<const ListRow> rows,
                   std::optional<std::size_t>& cursor);

}  // namespace vornix

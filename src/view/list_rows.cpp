/*
 * Buckets the indices of items whose mask is full by group, adding up their sizes, then writes
 * each non-empty group as a header followed by its item rows. The overload taking items and chips
 * builds the records and forwards to the other. Cursor repair comes last because it reads the
 * finished rows.
 */
#include "view/list_rows.hpp"

#include <array>

#include "common/saturating_sum.hpp"
#include "view/chip_filter.hpp"

namespace vornix {

void rebuild_list_rows(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                       std::vector<ListRow>& rows, std::optional<std::size_t>& cursor) {
    rebuild_list_rows(ItemRecords(items, chips), rows, cursor);
}

void rebuild_list_rows(const ItemRecords& records, std::vector<ListRow>& rows,
                       std::optional<std::size_t>& cursor) {
    rows.clear();
    const std::vector<ItemRecord>& all = records.records();
    if (all.empty()) {
        cursor.reset();
        return;
    }
    // One pass sorts the listed items into their groups, in item order within each.
    std::array<std::vector<std::size_t>, RESULT_GROUP_COUNT> listed;
    std::array<std::uint64_t, RESULT_GROUP_COUNT> bytes{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].mask != ChipFilter::ALL_KINDS) continue;
        listed[all[i].group].push_back(i);
        saturating_add_to(bytes[all[i].group], all[i].size);
    }
    std::size_t total = 0;
    // A non-empty group takes one extra row for its header: groups of 3, 0, 2 and 0 items reserve
    // 4 + 3 = 7.
    for (const auto& indices : listed) total += indices.empty() ? 0 : indices.size() + 1;
    rows.reserve(total);
    for (const ResultGroup group : RESULT_GROUPS) {
        const auto& indices = listed[static_cast<std::size_t>(group)];
        if (indices.empty()) continue;
        rows.emplace_back(
            GroupHeader{group, indices.size(), bytes[static_cast<std::size_t>(group)]});
        for (const std::size_t index : indices) rows.emplace_back(ItemRow{index});
    }
    repair_cursor(records, rows, cursor);
}

void repair_cursor(const ItemRecords& records, std::span<const ListRow> rows,
                   std::optional<std::size_t>& cursor) {
    const std::vector<ItemRecord>& all = records.records();
    if (cursor && *cursor < all.size() && all[*cursor].mask == ChipFilter::ALL_KINDS) return;
    // A header is written only when an item follows it, so with two rows rows[1] holds an ItemRow;
    // std::get would throw on a header.
    if (rows.size() >= 2) {
        cursor = std::get<ItemRow>(rows[1]).index;
    } else {
        cursor.reset();
    }
}

}  // namespace vornix

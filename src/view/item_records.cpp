#include "view/item_records.hpp"

#include "view/chip_filter.hpp"
#include "view/item_names.hpp"
#include "view/result_group.hpp"

namespace vornix {

ItemRecords::ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                         std::optional<std::size_t> left_out)
    : items_(items) {
    const ChipFilter filter(chips);
    // Only the left-out chip's kind can pass differently without it.
    std::optional<std::size_t> left_kind;
    std::vector<FilterChip> others;
    if (left_out && *left_out < chips.size()) {
        left_kind = chips[*left_out].index();
        for (std::size_t i = 0; i < chips.size(); ++i) {
            if (i != *left_out) others.push_back(chips[i]);
        }
    }
    const ChipFilter others_filter(others);

    records_.reserve(items.size());
    for (const ViewItem& view_item : items) {
        const ScanItem& item = view_item.item;
        const std::uint8_t mask = filter.kind_mask(view_item);
        std::uint8_t others_mask = mask;
        if (left_kind) {
            const auto bit = static_cast<std::uint8_t>(1u << *left_kind);
            others_mask = static_cast<std::uint8_t>(mask & ~bit);
            if (others_filter.kind_passes(*left_kind, item, view_item.keys)) others_mask |= bit;
        }
        records_.push_back(ItemRecord{
            item.size, item.idle_days.value_or(0), item.idle_days.has_value(),
            is_project_leftover(item.category), static_cast<std::uint8_t>(result_group(item)),
            static_cast<std::uint8_t>(item.category), mask, others_mask});
    }
}

}  // namespace vornix

#pragma once
// What one frame reads of each result item, gathered in a single pass: every frame stage after
// it works on this small array instead of going over the items again. Built and dropped within
// one frame on the main thread; it refers to the items, which must stay unchanged meanwhile.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "view/filter_chip.hpp"
#include "view/view_item.hpp"

namespace vornix {

struct ItemRecord {
    std::uint64_t size;
    std::uint64_t idle_days;  // 0 when unknown
    bool has_idle;
    bool project_leftover;     // is_project_leftover of the category
    std::uint8_t group;        // ResultGroup
    std::uint8_t category;     // Category
    std::uint8_t mask;         // ChipFilter::kind_mask against all chips
    std::uint8_t others_mask;  // the same without the left-out chip
};

class ItemRecords {
  public:
    // `left_out`, when it names a chip, is the chip being edited: suggestions are counted
    // against the others.
    ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                std::optional<std::size_t> left_out);

    std::span<const ViewItem> items() const { return items_; }
    const std::vector<ItemRecord>& records() const { return records_; }

  private:
    std::span<const ViewItem> items_;
    std::vector<ItemRecord> records_;
};

}  // namespace vornix

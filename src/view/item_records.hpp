#pragma once
// What one frame reads of each result item, gathered in a single pass over the items: every
// frame stage after it works on this small array instead of going over the items again. Main
// thread; it refers to the items (and the drives), which must stay unchanged meanwhile, and the
// frame stages keep it for later frames while they do.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "scanner/drives.hpp"
#include "view/chip_filter.hpp"
#include "view/filter_chip.hpp"
#include "view/list_facts.hpp"
#include "view/view_item.hpp"

namespace vornix {

struct ItemRecord {
    std::uint64_t size;
    std::uint64_t idle_days;  // 0 when unknown
    bool has_idle;
    std::uint8_t group;        // ResultGroup
    std::uint8_t category;     // Category
    std::uint8_t mask;         // ChipFilter::kind_mask against all chips
    std::uint8_t others_mask;  // the same against the other chips (all but the edited one)
};

class ItemRecords {
  public:
    // For the list rows alone; from `earlier` records of these items (for any chips), when not
    // null, each kind whose chips are the same keeps its bit of the masks.
    ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                const ItemRecords* earlier = nullptr);

    // For the list rows and the suggestions: `editing_chip`, when it names a chip, is left out
    // of the other chips, and the drives, labels and projects are gathered as well.
    ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                std::optional<std::size_t> editing_chip, std::span<const Drive> drives);

    // The same from what is already known of these items: their facts for these drives, and
    // records gathered for them (`earlier`, when not null, for any chips), whose masks are taken
    // over for every kind whose chips are the same.
    ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                std::optional<std::size_t> editing_chip, std::span<const Drive> drives,
                std::shared_ptr<const ListFacts> facts, const ItemRecords* earlier);

    // The same items (unchanged, where they lay) and drives equal to those gathered from, as
    // a later frame hands them in.
    void rebind(std::span<const ViewItem> items, std::span<const Drive> drives) {
        items_ = items;
        drives_ = drives;
    }

    std::span<const ViewItem> items() const { return items_; }
    const std::vector<ItemRecord>& records() const { return records_; }
    bool for_suggestions() const { return facts_ != nullptr; }
    // The chips gathered for, and the one left out of the others (suggestions only).
    std::span<const FilterChip> chips() const { return chips_; }
    std::optional<std::size_t> left_out() const { return left_out_; }
    std::span<const Drive> drives() const { return drives_; }

    // Against the other chips: whether a kind already has chips (then a candidate of it widens
    // the kind); the others_mask of the items a candidate of the kind decides; the items that
    // pass every other chip.
    bool widens(ChipKind kind) const { return widens_[static_cast<std::size_t>(kind)]; }
    std::uint8_t deciding_mask(ChipKind kind) const {
        return deciding_[static_cast<std::size_t>(kind)];
    }
    MatchTotals passing_others() const { return passing_others_; }

    // What search mode reads of the items (suggestions only), and by place among their labels
    // and project names the totals of the items that a candidate of its kind decides.
    const ListFacts& facts() const { return *facts_; }
    std::span<const MatchTotals> label_totals() const { return label_totals_; }
    std::span<const MatchTotals> project_totals() const { return project_totals_; }

  private:
    void gather(std::span<const FilterChip> chips, std::optional<std::size_t> left_out,
                const ItemRecords* earlier);

    std::span<const ViewItem> items_;
    std::vector<FilterChip> chips_;
    std::optional<std::size_t> left_out_;
    std::span<const Drive> drives_;
    std::vector<ItemRecord> records_;
    std::array<bool, CHIP_KIND_COUNT> widens_{};
    std::array<std::uint8_t, CHIP_KIND_COUNT> deciding_{};
    MatchTotals passing_others_;
    std::shared_ptr<const ListFacts> facts_;  // null for the list rows alone
    std::vector<MatchTotals> label_totals_;
    std::vector<MatchTotals> project_totals_;
};

}  // namespace vornix

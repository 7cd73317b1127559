#pragma once
// Counts for the many filters that search mode offers, each exactly what count_matches_with
// gives for the other chips, the candidate and the items, without a pass over every item per
// candidate. Built for one rebuild on the main thread from that frame's item records.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "view/chip_filter.hpp"
#include "view/filter_chip.hpp"
#include "view/item_records.hpp"

namespace vornix {

// Totals by text (a label or a project name) in a flat table keyed by the hashes the items
// carry; the texts refer to the items.
class TextTally {
  public:
    MatchTotals& at(std::string_view text, std::size_t hash);
    MatchTotals find(std::string_view text) const;
    std::vector<std::string_view> sorted_texts() const;  // ascending byte order

  private:
    struct Slot {
        std::size_t hash = 0;
        std::string_view text;
        MatchTotals totals;
        bool used = false;
    };
    void grow();

    std::vector<Slot> slots_ = std::vector<Slot>(64);
    std::size_t used_ = 0;
};

class SuggestionCounter {
  public:
    // `others` are the chips the records' others_mask was taken against.
    SuggestionCounter(std::span<const FilterChip> others, const ItemRecords& records);

    // Totals of each candidate appended to the other chips, in the candidates' order.
    std::vector<MatchTotals> count_all(std::span<const FilterChip> candidates);
    MatchTotals count(const FilterChip& candidate) { return count_all({&candidate, 1})[0]; }

    // The distinct labels of all items, and the distinct project names of the project
    // leftovers, in ascending byte order.
    std::vector<std::string_view> labels() { return label_totals().sorted_texts(); }
    std::vector<std::string_view> projects() { return project_totals().sorted_texts(); }

  private:
    // Items whose others_mask equals this are decided by a candidate of the kind.
    std::uint8_t deciding_mask(std::size_t kind) const { return deciding_[kind]; }
    MatchTotals base(std::size_t kind) const { return widens_[kind] ? passing_ : MatchTotals{}; }

    const TextTally& label_totals();
    const TextTally& project_totals();

    std::span<const ViewItem> items_;
    const std::vector<ItemRecord>& records_;
    MatchTotals passing_;
    std::array<bool, CHIP_KIND_COUNT> widens_{};
    std::array<std::uint8_t, CHIP_KIND_COUNT> deciding_{};
    std::optional<TextTally> labels_;
    std::optional<TextTally> projects_;
};

}  // namespace vornix

#pragma once
// The part of a suggestion list that does not depend on the typed text: the fixed and the
// data-driven filters that search mode offers (sections, labels, types, age and size presets,
// drives, projects), already without those of another kind than the edited chip, those equal
// to one of the other chips and those that would leave no item, each with its count. It owns
// its texts, so it outlives the item records it was made from; the frame stages keep it while
// the items, the chips, the edited chip and the drives stay as they are. Main thread.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "view/chip_filter.hpp"
#include "view/filter_chip.hpp"
#include "view/item_records.hpp"

namespace vornix {

struct OfferedFilter {
    FilterChip chip;
    MatchTotals totals;
};

class SuggestionPool {
  public:
    // `records` gathered for the suggestions; `others` the chips but the edited one, `edited`
    // the edited chip when there is one.
    SuggestionPool(const ItemRecords& records, std::span<const FilterChip> others,
                   const FilterChip* edited);

    // In the order the suggestions take.
    std::span<const OfferedFilter> offered() const { return offered_; }
    // The edited chip's own totals against the other chips (empty when none is edited).
    MatchTotals edited_totals() const { return edited_totals_; }

    // The lower-cased criteria text of offered()[i], worked out for all of them on first need
    // (or ahead of it).
    std::string_view lower_text(std::size_t i);
    void prepare_lower_texts();

  private:
    std::vector<OfferedFilter> offered_;
    std::vector<std::string> lower_texts_;
    MatchTotals edited_totals_;
};

// The lower-cased kind names, by kind.
const std::array<std::string, CHIP_KIND_COUNT>& lower_kind_names();

}  // namespace vornix

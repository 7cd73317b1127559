#pragma once
// Totals by text (a label or a project name) in a flat table keyed by the hashes that the items
// carry. The texts refer to the items' keys, which must outlive the table. One frame, main thread.

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/saturating_sum.hpp"
#include "view/chip_filter.hpp"

namespace vornix {

class TextTally {
  public:
    // The entry for `text`, whose std::hash is `hash`, made empty when new.
    MatchTotals& at(std::string_view text, std::size_t hash);
    MatchTotals find(std::string_view text) const;       // empty totals when absent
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

inline void add_to(MatchTotals& totals, std::uint64_t size) {
    ++totals.count;
    saturating_add_to(totals.bytes, size);
}

}  // namespace vornix

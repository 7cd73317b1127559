#pragma once
// Testing items against filter chips. Within one kind ByText chips must all pass and chips of
// any other kind widen (one must pass); kinds combine with AND; no chips pass everything.
// Pure computation on the caller's data; main thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/saturating_sum.hpp"
#include "scanner/scan_item.hpp"
#include "view/filter_chip.hpp"
#include "view/view_item.hpp"

namespace vornix {

// One chip with what matching needs worked out in advance.
struct PreparedChip {
    explicit PreparedChip(FilterChip filter_chip);

    FilterChip chip;
    std::vector<std::string> pieces;  // ByText: the lower-cased text split at white space
    std::string path_key;             // ByDrive: path_prefix_key of the drive path
};

bool prepared_chip_matches(const PreparedChip& chip, const ScanItem& item, const ItemKeys& keys);

// A chip list prepared once and then tested against many items.
class ChipFilter {
  public:
    explicit ChipFilter(std::span<const FilterChip> chips);

    bool passes(const ScanItem& item, const ItemKeys& keys) const;
    bool passes(const ViewItem& item) const { return passes(item.item, item.keys); }

    // Bit k set when kind k passes (a kind with no chips passes).
    std::uint8_t kind_mask(const ViewItem& item) const;

    bool has_kind(ChipKind kind) const { return !by_kind_[static_cast<std::size_t>(kind)].empty(); }
    std::span<const PreparedChip> chips_of(std::size_t kind) const { return by_kind_[kind]; }

    // Every ByText chip passes, or for another kind at least one chip passes, or there is none.
    bool kind_passes(std::size_t kind, const ScanItem& item, const ItemKeys& keys) const;

    static constexpr std::uint8_t ALL_KINDS = 0xff;

  private:
    std::array<std::vector<PreparedChip>, CHIP_KIND_COUNT> by_kind_;
    std::uint8_t kinds_without_chips_ = ALL_KINDS;  // they pass every item
};

static_assert(CHIP_KIND_COUNT == 8, "kind_mask holds one bit per kind");

// Whether `item` passes this one chip.
bool chip_matches(const FilterChip& chip, const ScanItem& item);

bool passes_chips(std::span<const FilterChip> chips, const ScanItem& item);
bool passes_chips(std::span<const FilterChip> chips, const ViewItem& item);

struct MatchTotals {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    friend bool operator==(const MatchTotals&, const MatchTotals&) = default;
};

inline void add_to(MatchTotals& totals, std::uint64_t size) {
    ++totals.count;
    saturating_add_to(totals.bytes, size);
}

// How many of `items`, and how many bytes, pass `chips` with `extra` appended at the end.
MatchTotals count_matches_with(std::span<const FilterChip> chips, const FilterChip& extra,
                               std::span<const ViewItem> items);

}  // namespace vornix

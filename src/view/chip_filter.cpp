/*
 * Decides which scan items survive the active filter chips. Chips are first turned into
 * PreparedChip values, so lower-casing, splitting and key building happen once per filter rather
 * than once per item. ChipFilter sorts them into one bucket per kind, and passes() and kind_mask()
 * both ask kind_passes() about those buckets. The free functions build a temporary filter per
 * call, so loops over many items are better served by one ChipFilter.
 */
#include "view/chip_filter.hpp"

#include "common/saturating_sum.hpp"
#include "common/unicode_text.hpp"
#include "view/item_names.hpp"
#include "view/overloaded.hpp"
#include "view/result_group.hpp"

namespace vornix {

PreparedChip::PreparedChip(FilterChip filter_chip) : chip(std::move(filter_chip)) {
    if (const auto* text = std::get_if<ByText>(&chip)) {
        // The pieces are copied into strings because the split yields views into this local, which
        // dies with the constructor.
        const std::string lower = unicode_lower(text->text);
        for (const std::string_view piece : split_white_space(lower)) pieces.emplace_back(piece);
    } else if (const auto* drive = std::get_if<ByDrive>(&chip)) {
        path_key = path_prefix_key(drive->path);
    }
}

// Thresholds are inclusive: a 30 day chip accepts an item idle for exactly 30 days. An item
// without an idle age fails ByLastUsed.
bool prepared_chip_matches(const PreparedChip& chip, const ScanItem& item, const ItemKeys& keys) {
    return std::visit(
        Overloaded{
            [&](const ByText&) {
                // The pieces may occur in any order, so "foo bar" also finds "bar-foo". Text with
                // no pieces passes everything.
                for (const std::string& piece : chip.pieces) {
                    if (keys.search_text().find(piece) == std::string::npos) return false;
                }
                return true;
            },
            [&](const BySection& c) { return result_group(item) == c.group; },
            [&](const ByLanguage& c) { return keys.label() == c.label; },
            [&](const ByType& c) { return item.category == c.category; },
            [&](const ByLastUsed& c) { return item.idle_days && *item.idle_days >= c.days; },
            [&](const BySize& c) { return item.size >= c.bytes; },
            [&](const ByDrive&) { return keys.path_key().starts_with(chip.path_key); },
            [&](const ByProject& c) {
                return is_project_leftover(item.category) && keys.project() == c.name;
            },
        },
        chip.chip);
}

ChipFilter::ChipFilter(std::span<const FilterChip> chips) {
    for (const FilterChip& chip : chips) {
        by_kind_[chip.index()].emplace_back(chip);
        // A size chip has index 5, so 0xff becomes 0xdf. Clearing the bit again for a second chip
        // of that kind changes nothing.
        kinds_without_chips_ &= static_cast<std::uint8_t>(~(1u << chip.index()));
    }
}

bool ChipFilter::kind_passes(std::size_t kind, const ScanItem& item, const ItemKeys& keys) const {
    const auto& chips = by_kind_[kind];
    // Needed before the loops: the "one must pass" loop below would reject every item for an empty
    // kind.
    if (chips.empty()) return true;
    if (kind == static_cast<std::size_t>(ChipKind::ByText)) {
        for (const PreparedChip& chip : chips) {
            if (!prepared_chip_matches(chip, item, keys)) return false;
        }
        return true;
    }
    for (const PreparedChip& chip : chips) {
        if (prepared_chip_matches(chip, item, keys)) return true;
    }
    return false;
}

bool ChipFilter::passes(const ScanItem& item, const ItemKeys& keys) const {
    for (std::size_t kind = 0; kind < CHIP_KIND_COUNT; ++kind) {
        if (!kind_passes(kind, item, keys)) return false;
    }
    return true;
}

std::uint8_t ChipFilter::kind_mask(const ViewItem& item) const {
    // Every frame asks this of every item, mostly with few chips or none.
    std::uint8_t mask = kinds_without_chips_;
    if (mask == ALL_KINDS) return mask;
    // Unlike passes(), this does not stop at the first failing kind, so the mask tells exactly
    // which kinds reject the item.
    for (std::size_t kind = 0; kind < CHIP_KIND_COUNT; ++kind) {
        const auto bit = static_cast<std::uint8_t>(1u << kind);
        if ((mask & bit) == 0 && kind_passes(kind, item.item, item.keys)) mask |= bit;
    }
    return mask;
}

bool chip_matches(const FilterChip& chip, const ScanItem& item) {
    return prepared_chip_matches(PreparedChip(chip), item, ItemKeys(item));
}

bool passes_chips(std::span<const FilterChip> chips, const ScanItem& item) {
    if (chips.empty()) return true;
    return ChipFilter(chips).passes(item, ItemKeys(item));
}

bool passes_chips(std::span<const FilterChip> chips, const ViewItem& item) {
    if (chips.empty()) return true;
    return ChipFilter(chips).passes(item);
}

MatchTotals count_matches_with(std::span<const FilterChip> chips, const FilterChip& extra,
                               std::span<const ViewItem> items) {
    std::vector<FilterChip> all(chips.begin(), chips.end());
    // The extra chip follows the usual rules: it widens a non-text kind that already has chips and
    // narrows the result otherwise.
    all.push_back(extra);
    const ChipFilter filter(all);
    MatchTotals totals;
    for (const ViewItem& item : items) {
        if (!filter.passes(item)) continue;
        ++totals.count;
        saturating_add_to(totals.bytes, item.item.size);
    }
    return totals;
}

}  // namespace vornix

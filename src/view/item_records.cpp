/*
 * Condenses each item into a small record whose mask holds one bit per chip kind the item passes,
 * and for suggestions also totals, per label and project, the items that a candidate chip would
 * decide. The constructors all end in gather, which works out the deciding masks first, then fills
 * the records or takes them over from earlier ones, and tallies last. The tally reads facts_, so
 * that member has to be set before gather runs, and its presence alone tells the two uses apart.
 * Records, items and facts share one index, so all three must describe the same list in the same
 * order.
 */
#include "view/item_records.hpp"

#include <algorithm>

#include "view/result_group.hpp"

namespace vornix {

namespace {

// Whether the item passes the chips of one kind, read from its record where the kind needs
// nothing more, as a change of chips asks this of every item.
bool passes_kind(const ChipFilter& filter, std::size_t kind, const ItemRecord& record,
                 const ViewItem& item) {
    const std::span<const PreparedChip> chips = filter.chips_of(kind);
    // A kind without chips is passed vacuously, so its bit is set and it never holds an item back.
    if (chips.empty()) return true;
    const auto any = [&](auto&& matches) {
        return std::any_of(chips.begin(), chips.end(),
                           [&](const PreparedChip& chip) { return matches(chip.chip); });
    };
    switch (static_cast<ChipKind>(kind)) {
        case ChipKind::BySection:
            return any([&](const FilterChip& chip) {
                return static_cast<std::uint8_t>(std::get<BySection>(chip).group) == record.group;
            });
        case ChipKind::ByType:
            return any([&](const FilterChip& chip) {
                return static_cast<std::uint8_t>(std::get<ByType>(chip).category) ==
                       record.category;
            });
        case ChipKind::ByLastUsed:
            return any([&](const FilterChip& chip) {
                // An unknown idle time is stored as 0 days, so has_idle must be tested too:
                // otherwise a chip of 0 days would take in items whose idle time nobody knows.
                return record.has_idle && record.idle_days >= std::get<ByLastUsed>(chip).days;
            });
        case ChipKind::BySize:
            return any([&](const FilterChip& chip) {
                return record.size >= std::get<BySize>(chip).bytes;
            });
        case ChipKind::ByText:
        case ChipKind::ByLanguage:
        case ChipKind::ByDrive:
        case ChipKind::ByProject:
            break;
    }
    // These kinds need the item's texts and paths, which the record does not hold. Text chips
    // could not go through `any` in any case, since every one of them has to match.
    return filter.kind_passes(kind, item.item, item.keys);
}

// Whether both lists hold the same chips of one kind, in the same order.
bool same_kind_chips(std::span<const FilterChip> a, std::span<const FilterChip> b,
                     std::size_t kind) {
    const auto next = [kind](std::span<const FilterChip> chips, std::size_t from) {
        while (from < chips.size() && chips[from].index() != kind) ++from;
        return from;
    };
    std::size_t i = next(a, 0);
    std::size_t j = next(b, 0);
    while (i < a.size() && j < b.size()) {
        if (!filter_chips_equal(a[i], b[j])) return false;
        i = next(a, i + 1);
        j = next(b, j + 1);
    }
    // The loop stops when either list runs out, so equality needs both to have: one size chip
    // against the same chip plus a second ends with j short of b.size() and gives false.
    return i == a.size() && j == b.size();
}

}  // namespace

ItemRecords::ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                         const ItemRecords* earlier)
    : items_(items) {
    gather(chips, std::nullopt, earlier);
}

ItemRecords::ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                         std::optional<std::size_t> editing_chip, std::span<const Drive> drives)
    : ItemRecords(items, chips, editing_chip, drives, std::make_shared<ListFacts>(items, drives),
                  nullptr) {}

ItemRecords::ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                         std::optional<std::size_t> editing_chip, std::span<const Drive> drives,
                         std::shared_ptr<const ListFacts> facts, const ItemRecords* earlier)
    : items_(items), drives_(drives), facts_(std::move(facts)) {
    // An index past the chips becomes none here, because gather uses it to subscript the chips
    // unchecked.
    gather(chips, editing_chip && *editing_chip < chips.size() ? editing_chip : std::nullopt,
           earlier);
}

// With a candidate appended to its kind, an item passes when it passes every other kind and
// either already passes that kind or matches the candidate. An item passes a kind without chips
// only vacuously (the candidate alone then decides), and an extra text chip must pass as well as
// the others (text narrows), so only kinds that already have chips widen.
void ItemRecords::gather(std::span<const FilterChip> chips, std::optional<std::size_t> left_out,
                         const ItemRecords* earlier) {
    const ChipFilter others_filter(chips_except(chips, left_out));
    for (std::size_t kind = 0; kind < CHIP_KIND_COUNT; ++kind) {
        // Judged without the left-out chip: when that chip is the only one of its kind, the kind
        // does not widen.
        widens_[kind] = kind != static_cast<std::size_t>(ChipKind::ByText) &&
                        others_filter.has_kind(static_cast<ChipKind>(kind));
        const auto bit = static_cast<std::uint8_t>(1u << kind);
        // For a kind numbered 2 that has chips, bit is 4 and the deciding mask is every bit but
        // that one. Compared for equality, it picks the items that fail this kind alone; those
        // already passing it gain nothing from a candidate.
        deciding_[kind] = widens_[kind] ? static_cast<std::uint8_t>(ChipFilter::ALL_KINDS & ~bit)
                                        : ChipFilter::ALL_KINDS;
    }
    // Only the left-out chip's kind can pass differently without it.
    const std::size_t left_kind = left_out ? chips[*left_out].index() : CHIP_KIND_COUNT;

    chips_.assign(chips.begin(), chips.end());
    left_out_ = left_out;
    if (earlier != nullptr) {
        // Sizes, idle times, groups and categories carry over as they are, which holds only for
        // the same items in the same order. The copied others_mask is stale, but both paths below
        // overwrite it.
        records_ = earlier->records_;
        std::vector<std::size_t> changed;
        for (std::size_t kind = 0; kind < CHIP_KIND_COUNT; ++kind) {
            if (!same_kind_chips(earlier->chips_, chips, kind)) changed.push_back(kind);
        }
        if (!changed.empty()) {
            const ChipFilter filter(chips);
            for (std::size_t i = 0; i < records_.size(); ++i) {
                ItemRecord& record = records_[i];
                for (const std::size_t kind : changed) {
                    const auto bit = static_cast<std::uint8_t>(1u << kind);
                    // The old bit may be either way, so it is cleared on failure as well as set on
                    // success.
                    record.mask = passes_kind(filter, kind, record, items_[i])
                                      ? static_cast<std::uint8_t>(record.mask | bit)
                                      : static_cast<std::uint8_t>(record.mask & ~bit);
                }
            }
        }
    } else {
        const ChipFilter filter(chips);
        records_.reserve(items_.size());
        for (const ViewItem& view_item : items_) {
            const ScanItem& item = view_item.item;
            records_.push_back(ItemRecord{
                item.size, item.idle_days.value_or(0), item.idle_days.has_value(),
                static_cast<std::uint8_t>(result_group(item)),
                static_cast<std::uint8_t>(item.category), filter.kind_mask(view_item), 0});
        }
    }
    if (!for_suggestions()) {
        for (ItemRecord& record : records_) record.others_mask = record.mask;
        return;
    }

    const std::uint8_t deciding_label = deciding_mask(ChipKind::ByLanguage);
    const std::uint8_t deciding_project = deciding_mask(ChipKind::ByProject);
    label_totals_.assign(facts_->labels().size(), MatchTotals{});
    project_totals_.assign(facts_->projects().size(), MatchTotals{});
    // The remainder only keeps the shift in range when no chip is left out; the bit is not used
    // then.
    const auto left_bit = static_cast<std::uint8_t>(1u << (left_kind % CHIP_KIND_COUNT));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        ItemRecord& record = records_[i];
        record.others_mask = record.mask;
        if (left_kind < CHIP_KIND_COUNT) {
            // With chips for at least 10 and at least 50 bytes and the first left out, an item of
            // 20 has the bit in mask but loses it here, as 20 falls short of 50. If no chip of the
            // kind remains, the bit is set again.
            record.others_mask = static_cast<std::uint8_t>(record.mask & ~left_bit);
            if (passes_kind(others_filter, left_kind, record, items_[i])) {
                record.others_mask |= left_bit;
            }
        }
        if (record.others_mask == ChipFilter::ALL_KINDS) add_to(passing_others_, record.size);
        if (record.others_mask == deciding_label) {
            add_to(label_totals_[facts_->label_of(i)], record.size);
        }
        const std::uint32_t project = facts_->project_of(i);
        // NO_PROJECT is no place in project_totals_, so it must be ruled out before the subscript.
        if (project != ListFacts::NO_PROJECT && record.others_mask == deciding_project) {
            add_to(project_totals_[project], record.size);
        }
    }
}

}  // namespace vornix

#include "view/item_records.hpp"

#include "view/item_names.hpp"
#include "view/result_group.hpp"

namespace vornix {

ItemRecords::ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips)
    : items_(items) {
    gather(chips, std::nullopt);
}

ItemRecords::ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                         std::optional<std::size_t> editing_chip, std::span<const Drive> drives)
    : items_(items), drives_(drives), for_suggestions_(true) {
    gather(chips, editing_chip && *editing_chip < chips.size() ? editing_chip : std::nullopt);
}

// With a candidate appended to its kind, an item passes when it passes every other kind and
// either already passes that kind or matches the candidate. An item passes a kind without chips
// only vacuously (the candidate alone then decides), and an extra text chip must pass as well as
// the others (text narrows), so only kinds that already have chips widen.
void ItemRecords::gather(std::span<const FilterChip> chips, std::optional<std::size_t> left_out) {
    const ChipFilter filter(chips);
    std::vector<FilterChip> others;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        if (i != left_out) others.push_back(chips[i]);
    }
    const ChipFilter others_filter(others);
    for (std::size_t kind = 0; kind < CHIP_KIND_COUNT; ++kind) {
        widens_[kind] = kind != static_cast<std::size_t>(ChipKind::ByText) &&
                        others_filter.has_kind(static_cast<ChipKind>(kind));
        const auto bit = static_cast<std::uint8_t>(1u << kind);
        deciding_[kind] = widens_[kind] ? static_cast<std::uint8_t>(ChipFilter::ALL_KINDS & ~bit)
                                        : ChipFilter::ALL_KINDS;
    }
    // Only the left-out chip's kind can pass differently without it.
    const std::size_t left_kind = left_out ? chips[*left_out].index() : CHIP_KIND_COUNT;

    std::vector<std::string> drive_keys;
    for (std::size_t d = 0; d < drives_.size() && d < RECORDED_DRIVES; ++d) {
        drive_keys.push_back(path_prefix_key(drives_[d].mount));
    }
    const std::uint8_t deciding_label = deciding_mask(ChipKind::ByLanguage);
    const std::uint8_t deciding_project = deciding_mask(ChipKind::ByProject);

    records_.reserve(items_.size());
    for (const ViewItem& view_item : items_) {
        const ScanItem& item = view_item.item;
        const ItemKeys& keys = view_item.keys;
        const std::uint8_t mask = filter.kind_mask(view_item);
        std::uint8_t others_mask = mask;
        if (left_kind < CHIP_KIND_COUNT) {
            const auto bit = static_cast<std::uint8_t>(1u << left_kind);
            others_mask = static_cast<std::uint8_t>(mask & ~bit);
            if (others_filter.kind_passes(left_kind, item, keys)) others_mask |= bit;
        }
        std::uint64_t drive_bits = 0;
        if (for_suggestions_) {
            if (others_mask == ChipFilter::ALL_KINDS) add_to(passing_others_, item.size);
            for (std::size_t d = 0; d < drive_keys.size(); ++d) {
                if (keys.path_key().starts_with(drive_keys[d])) drive_bits |= std::uint64_t{1} << d;
            }
            MatchTotals& label = labels_.at(keys.label(), keys.label_hash());
            if (others_mask == deciding_label) add_to(label, item.size);
            if (is_project_leftover(item.category)) {
                MatchTotals& project = projects_.at(keys.project(), keys.project_hash());
                if (others_mask == deciding_project) add_to(project, item.size);
            }
        }
        records_.push_back(ItemRecord{item.size, item.idle_days.value_or(0), drive_bits,
                                      item.idle_days.has_value(),
                                      static_cast<std::uint8_t>(result_group(item)),
                                      static_cast<std::uint8_t>(item.category), mask, others_mask});
    }
}

}  // namespace vornix

#include "view/item_records.hpp"

#include "view/item_names.hpp"
#include "view/result_group.hpp"

namespace vornix {

ItemRecords::ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips)
    : items_(items) {
    gather(chips, std::nullopt, nullptr);
}

ItemRecords::ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                         std::optional<std::size_t> editing_chip, std::span<const Drive> drives)
    : ItemRecords(items, chips, editing_chip, drives, std::make_shared<ListFacts>(items, drives),
                  nullptr) {}

ItemRecords::ItemRecords(std::span<const ViewItem> items, std::span<const FilterChip> chips,
                         std::optional<std::size_t> editing_chip, std::span<const Drive> drives,
                         std::shared_ptr<const ListFacts> facts, const ItemRecords* earlier)
    : items_(items), drives_(drives), for_suggestions_(true), facts_(std::move(facts)) {
    gather(chips, editing_chip && *editing_chip < chips.size() ? editing_chip : std::nullopt,
           earlier);
}

// With a candidate appended to its kind, an item passes when it passes every other kind and
// either already passes that kind or matches the candidate. An item passes a kind without chips
// only vacuously (the candidate alone then decides), and an extra text chip must pass as well as
// the others (text narrows), so only kinds that already have chips widen.
void ItemRecords::gather(std::span<const FilterChip> chips, std::optional<std::size_t> left_out,
                         const ItemRecords* earlier) {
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

    if (earlier != nullptr) {
        records_ = earlier->records_;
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
    if (!for_suggestions_) {
        for (ItemRecord& record : records_) record.others_mask = record.mask;
        return;
    }

    const std::uint8_t deciding_label = deciding_mask(ChipKind::ByLanguage);
    const std::uint8_t deciding_project = deciding_mask(ChipKind::ByProject);
    label_totals_.assign(facts_->labels().size(), MatchTotals{});
    project_totals_.assign(facts_->projects().size(), MatchTotals{});
    const auto left_bit = static_cast<std::uint8_t>(1u << (left_kind % CHIP_KIND_COUNT));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        ItemRecord& record = records_[i];
        record.others_mask = record.mask;
        if (left_kind < CHIP_KIND_COUNT) {
            const ViewItem& view_item = items_[i];
            record.others_mask = static_cast<std::uint8_t>(record.mask & ~left_bit);
            if (others_filter.kind_passes(left_kind, view_item.item, view_item.keys)) {
                record.others_mask |= left_bit;
            }
        }
        if (record.others_mask == ChipFilter::ALL_KINDS) add_to(passing_others_, record.size);
        if (record.others_mask == deciding_label) {
            add_to(label_totals_[facts_->label_of(i)], record.size);
        }
        const std::uint32_t project = facts_->project_of(i);
        if (project != ListFacts::NO_PROJECT && record.others_mask == deciding_project) {
            add_to(project_totals_[project], record.size);
        }
    }
}

}  // namespace vornix

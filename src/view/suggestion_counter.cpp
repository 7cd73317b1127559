#include "view/suggestion_counter.hpp"

#include <algorithm>
#include <functional>

#include "view/overloaded.hpp"
#include "view/result_group.hpp"

namespace vornix {

namespace {

void add(MatchTotals& totals, std::uint64_t size) {
    ++totals.count;
    totals.bytes += size;
}

MatchTotals plus(const MatchTotals& a, const MatchTotals& b) {
    return MatchTotals{a.count + b.count, a.bytes + b.bytes};
}

}  // namespace

MatchTotals& TextTally::at(std::string_view text, std::size_t hash) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (!slot.used) {
            slot = Slot{hash, text, MatchTotals{}, true};
            ++used_;
            return slot.totals;
        }
        if (slot.hash == hash && slot.text == text) return slot.totals;
    }
}

MatchTotals TextTally::find(std::string_view text) const {
    const std::size_t hash = std::hash<std::string_view>{}(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.used) return MatchTotals{};
        if (slot.hash == hash && slot.text == text) return slot.totals;
    }
}

std::vector<std::string_view> TextTally::sorted_texts() const {
    std::vector<std::string_view> texts;
    texts.reserve(used_);
    for (const Slot& slot : slots_) {
        if (slot.used) texts.push_back(slot.text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

void TextTally::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_ = std::vector<Slot>(old.size() * 2);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.used) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].used) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

// With a candidate appended to its kind, an item passes when it passes every other kind and
// either already passes that kind or matches the candidate. An item already passes a kind
// without chips only vacuously (the candidate alone then decides), and an extra text chip must
// pass as well as the others (text narrows), so only kinds that already have chips widen.
SuggestionCounter::SuggestionCounter(std::span<const FilterChip> others, const ItemRecords& records)
    : items_(records.items()), records_(records.records()) {
    const ChipFilter filter(others);
    for (std::size_t kind = 0; kind < CHIP_KIND_COUNT; ++kind) {
        widens_[kind] = kind != static_cast<std::size_t>(ChipKind::ByText) &&
                        filter.has_kind(static_cast<ChipKind>(kind));
        const auto bit = static_cast<std::uint8_t>(1u << kind);
        deciding_[kind] = widens_[kind] ? static_cast<std::uint8_t>(ChipFilter::ALL_KINDS & ~bit)
                                        : ChipFilter::ALL_KINDS;
    }
    for (const ItemRecord& record : records_) {
        if (record.others_mask == ChipFilter::ALL_KINDS) add(passing_, record.size);
    }
}

const TextTally& SuggestionCounter::label_totals() {
    if (labels_) return *labels_;
    labels_.emplace();
    const std::uint8_t deciding = deciding_mask(static_cast<std::size_t>(ChipKind::ByLanguage));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const ItemKeys& keys = items_[i].keys;
        MatchTotals& totals = labels_->at(keys.label(), keys.label_hash());
        if (records_[i].others_mask == deciding) add(totals, records_[i].size);
    }
    return *labels_;
}

const TextTally& SuggestionCounter::project_totals() {
    if (projects_) return *projects_;
    projects_.emplace();
    const std::uint8_t deciding = deciding_mask(static_cast<std::size_t>(ChipKind::ByProject));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!records_[i].project_leftover) continue;
        const ItemKeys& keys = items_[i].keys;
        MatchTotals& totals = projects_->at(keys.project(), keys.project_hash());
        if (records_[i].others_mask == deciding) add(totals, records_[i].size);
    }
    return *projects_;
}

std::vector<MatchTotals> SuggestionCounter::count_all(std::span<const FilterChip> candidates) {
    std::vector<MatchTotals> out(candidates.size());
    std::array<std::vector<std::size_t>, CHIP_KIND_COUNT> by_kind;
    for (std::size_t c = 0; c < candidates.size(); ++c) by_kind[candidates[c].index()].push_back(c);

    // One pass over the deciding items per kind, testing every candidate of the kind.
    const auto tally = [&](ChipKind kind, auto&& matches) {
        const auto k = static_cast<std::size_t>(kind);
        const auto& indices = by_kind[k];
        if (indices.empty()) return;
        for (const std::size_t c : indices) out[c] = base(k);
        const std::uint8_t deciding = deciding_mask(k);
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const ItemRecord& record = records_[i];
            if (record.others_mask != deciding) continue;
            for (const std::size_t c : indices) {
                if (matches(candidates[c], i, record)) add(out[c], record.size);
            }
        }
    };

    std::array<MatchTotals, RESULT_GROUP_COUNT> groups{};
    std::array<MatchTotals, CATEGORIES.size()> categories{};
    const auto tally_histograms = [&] {
        const std::uint8_t section = deciding_mask(static_cast<std::size_t>(ChipKind::BySection));
        const std::uint8_t type = deciding_mask(static_cast<std::size_t>(ChipKind::ByType));
        for (const ItemRecord& record : records_) {
            if (record.others_mask == section) add(groups[record.group], record.size);
            if (record.others_mask == type) add(categories[record.category], record.size);
        }
    };
    if (!by_kind[static_cast<std::size_t>(ChipKind::BySection)].empty() ||
        !by_kind[static_cast<std::size_t>(ChipKind::ByType)].empty()) {
        tally_histograms();
    }

    std::vector<std::optional<PreparedChip>> prepared(candidates.size());
    for (const ChipKind kind : {ChipKind::ByText, ChipKind::ByDrive}) {
        for (const std::size_t c : by_kind[static_cast<std::size_t>(kind)]) {
            prepared[c].emplace(candidates[c]);
        }
    }

    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const auto k = static_cast<std::size_t>(candidates[c].index());
        std::visit(Overloaded{
                       [&](const BySection& chip) {
                           out[c] = plus(base(k), groups[static_cast<std::size_t>(chip.group)]);
                       },
                       [&](const ByType& chip) {
                           out[c] =
                               plus(base(k), categories[static_cast<std::size_t>(chip.category)]);
                       },
                       [&](const ByLanguage& chip) {
                           out[c] = plus(base(k), label_totals().find(chip.label));
                       },
                       [&](const ByProject& chip) {
                           out[c] = plus(base(k), project_totals().find(chip.name));
                       },
                       [](const auto&) {},  // counted in the passes below
                   },
                   candidates[c]);
    }

    tally(ChipKind::ByLastUsed, [](const FilterChip& chip, std::size_t, const ItemRecord& record) {
        return record.has_idle && record.idle_days >= std::get<ByLastUsed>(chip).days;
    });
    tally(ChipKind::BySize, [](const FilterChip& chip, std::size_t, const ItemRecord& record) {
        return record.size >= std::get<BySize>(chip).bytes;
    });
    const auto by_keys = [&](const FilterChip& chip, std::size_t i, const ItemRecord&) {
        const auto c = static_cast<std::size_t>(&chip - candidates.data());
        return prepared_chip_matches(*prepared[c], items_[i].item, items_[i].keys);
    };
    tally(ChipKind::ByText, by_keys);
    tally(ChipKind::ByDrive, by_keys);
    return out;
}

}  // namespace vornix

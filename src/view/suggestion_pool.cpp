#include "view/suggestion_pool.hpp"

#include "common/unicode_text.hpp"
#include "view/suggestion_counter.hpp"

namespace vornix {

SuggestionPool::SuggestionPool(const ItemRecords& records, std::span<const FilterChip> others,
                               const FilterChip* edited) {
    const std::optional<ChipKind> only = edited ? std::optional(chip_kind(*edited)) : std::nullopt;
    // Candidates of another kind than the edited chip's would all be dropped, so they are not
    // made; those equal to another chip are dropped at once.
    const auto wanted = [&](ChipKind kind) { return !only || *only == kind; };
    // In the order they are offered. Labels and projects are counted by their place among the
    // names; the others together, afterwards.
    std::vector<FilterChip> counted;
    std::vector<std::size_t> counted_at;
    const auto add = [&](FilterChip chip) {
        if (contains_chip(others, chip)) return;
        counted_at.push_back(offered_.size());
        offered_.push_back({chip, MatchTotals{}});
        counted.push_back(std::move(chip));
    };
    const auto add_named = [&](FilterChip chip, MatchTotals totals) {
        if (!contains_chip(others, chip)) offered_.push_back({std::move(chip), totals});
    };
    const ListFacts& names = records.facts();
    if (wanted(ChipKind::BySection)) {
        for (const ResultGroup group : RESULT_GROUPS) add(BySection{group});
    }
    if (wanted(ChipKind::ByLanguage)) {
        for (std::size_t at = 0; at < names.labels().size(); ++at) {
            add_named(ByLanguage{names.labels()[at]}, label_candidate_totals(records, at));
        }
    }
    if (wanted(ChipKind::ByType)) {
        for (const Category category : CATEGORIES) add(ByType{category});
    }
    if (wanted(ChipKind::ByLastUsed)) {
        for (const AgePreset& preset : AGE_PRESETS) add(ByLastUsed{preset.days});
    }
    if (wanted(ChipKind::BySize)) {
        for (const SizePreset& preset : SIZE_PRESETS) add(BySize{preset.bytes});
    }
    if (wanted(ChipKind::ByDrive)) {
        for (const Drive& drive : records.drives()) add(ByDrive{drive.mount});
    }
    if (wanted(ChipKind::ByProject)) {
        for (std::size_t at = 0; at < names.projects().size(); ++at) {
            // A find directly under the root has no project folder: nothing to filter by.
            if (names.projects()[at].empty()) continue;
            add_named(ByProject{names.projects()[at]}, project_candidate_totals(records, at));
        }
    }
    const std::vector<MatchTotals> totals = count_candidates(records, counted);
    for (std::size_t c = 0; c < counted.size(); ++c) offered_[counted_at[c]].totals = totals[c];
    // Whatever is typed, a filter past the parsed ones that leaves nothing is not offered.
    std::erase_if(offered_, [](const OfferedFilter& filter) { return filter.totals.count == 0; });
    if (edited != nullptr) edited_totals_ = count_candidates(records, {edited, 1})[0];
}

std::string_view SuggestionPool::lower_text(std::size_t i) {
    prepare_lower_texts();
    return lower_texts_[i];
}

void SuggestionPool::prepare_lower_texts() {
    if (lower_texts_.size() == offered_.size()) return;
    lower_texts_.clear();
    lower_texts_.reserve(offered_.size());
    for (const OfferedFilter& filter : offered_) {
        lower_texts_.push_back(unicode_lower(criteria_text(filter.chip)));
    }
}

const std::array<std::string, CHIP_KIND_COUNT>& lower_kind_names() {
    static const std::array<std::string, CHIP_KIND_COUNT> names = [] {
        std::array<std::string, CHIP_KIND_COUNT> out;
        for (std::size_t kind = 0; kind < CHIP_KIND_COUNT; ++kind) {
            out[kind] = unicode_lower(CHIP_KIND_NAMES[kind]);
        }
        return out;
    }();
    return names;
}

}  // namespace vornix

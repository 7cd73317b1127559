#include "view/suggestion_pool.hpp"

#include <algorithm>

#include "common/unicode_text.hpp"
#include "view/suggestion_counter.hpp"

namespace vornix {

namespace {

// In the order they are offered; candidates of another kind than the edited chip's would all
// be dropped, so they are not made.
std::vector<FilterChip> fixed_candidates(const ItemRecords& records, std::optional<ChipKind> only) {
    std::vector<FilterChip> out;
    const auto wanted = [&](ChipKind kind) { return !only || *only == kind; };
    if (wanted(ChipKind::BySection)) {
        for (const ResultGroup group : RESULT_GROUPS) out.emplace_back(BySection{group});
    }
    if (wanted(ChipKind::ByLanguage)) {
        for (const std::string_view label : records.labels().sorted_texts()) {
            out.emplace_back(ByLanguage{std::string(label)});
        }
    }
    if (wanted(ChipKind::ByType)) {
        for (const Category category : CATEGORIES) out.emplace_back(ByType{category});
    }
    if (wanted(ChipKind::ByLastUsed)) {
        for (const AgePreset& preset : AGE_PRESETS) out.emplace_back(ByLastUsed{preset.days});
    }
    if (wanted(ChipKind::BySize)) {
        for (const SizePreset& preset : SIZE_PRESETS) out.emplace_back(BySize{preset.bytes});
    }
    if (wanted(ChipKind::ByDrive)) {
        for (const Drive& drive : records.drives()) out.emplace_back(ByDrive{drive.mount});
    }
    if (wanted(ChipKind::ByProject)) {
        for (const std::string_view name : records.projects().sorted_texts()) {
            // A find directly under the root has no project folder: nothing to filter by.
            if (!name.empty()) out.emplace_back(ByProject{std::string(name)});
        }
    }
    return out;
}

}  // namespace

SuggestionPool::SuggestionPool(const ItemRecords& records, std::span<const FilterChip> others,
                               const FilterChip* edited) {
    const std::optional<ChipKind> only = edited ? std::optional(chip_kind(*edited)) : std::nullopt;
    std::vector<FilterChip> eligible;
    for (FilterChip& chip : fixed_candidates(records, only)) {
        if (std::any_of(others.begin(), others.end(),
                        [&](const FilterChip& other) { return filter_chips_equal(other, chip); })) {
            continue;
        }
        eligible.push_back(std::move(chip));
    }
    const std::vector<MatchTotals> totals = count_candidates(records, eligible);
    for (std::size_t i = 0; i < eligible.size(); ++i) {
        // Whatever is typed, a filter past the parsed ones that leaves nothing is not offered.
        if (totals[i].count == 0) continue;
        offered_.push_back({std::move(eligible[i]), totals[i]});
    }
    if (edited != nullptr) edited_totals_ = count_candidates(records, {edited, 1})[0];
}

std::string_view SuggestionPool::lower_text(std::size_t i) {
    if (lower_texts_.size() != offered_.size()) {
        lower_texts_.clear();
        lower_texts_.reserve(offered_.size());
        for (const OfferedFilter& filter : offered_) {
            lower_texts_.push_back(unicode_lower(criteria_text(filter.chip)));
        }
    }
    return lower_texts_[i];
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

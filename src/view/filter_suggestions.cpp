/*
 * Rebuilds the list of filters on offer from the typed text, the active chips and the gathered
 * item records. Candidates are collected in a fixed order with those parsed from the text first,
 * then screened by kind, active chips and text, counted together, and freed of duplicates and
 * empty matches. A typed query ends with a stable prefix sort and, where allowed, a leading text
 * filter; an empty query while editing puts the edited chip in front. The caller's list is
 * replaced only at the end, after which the highlight is fitted to it.
 */
#include "view/filter_suggestions.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "common/unicode_text.hpp"
#include "view/chip_filter.hpp"
#include "view/filter_value.hpp"
#include "view/item_names.hpp"
#include "view/overloaded.hpp"
#include "view/result_group.hpp"
#include "view/suggestion_counter.hpp"

namespace vornix {

namespace {

struct Candidates {
    std::vector<FilterChip> chips;
    std::size_t parsed = 0;  // the leading ones read from the typed text
};

// The parsed chips have to stay at the front: the caller recognises them by an index below
// `parsed`. The order of the blocks is also the order in which suggestions appear before any
// prefix sort.
Candidates candidates(std::string_view q, std::optional<ChipKind> only, const ItemRecords& records,
                      std::span<const Drive> drives) {
    std::vector<FilterChip> out = parse_filter_value(q, only);
    const std::size_t parsed = out.size();
    // Candidates of another kind than the edited chip's would all be dropped.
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
        for (const Drive& drive : drives) out.emplace_back(ByDrive{drive.mount});
    }
    if (wanted(ChipKind::ByProject)) {
        for (const std::string_view name : records.projects().sorted_texts()) {
            // A find directly under the root has no project folder: nothing to filter by.
            if (!name.empty()) out.emplace_back(ByProject{std::string(name)});
        }
    }
    return {std::move(out), parsed};
}

// Kept suggestions, with what the walk needs to find an equal one quickly.
class KeptList {
  public:
    // Looks only through kept chips of the same kind, using their recorded positions.
    bool contains(const FilterChip& chip) const {
        // Labels and project names are offered once each, and no other source offers them.
        if (std::holds_alternative<ByLanguage>(chip) || std::holds_alternative<ByProject>(chip)) {
            return false;
        }
        const auto& same_kind = by_kind_[chip.index()];
        return std::any_of(same_kind.begin(), same_kind.end(), [&](std::size_t i) {
            return filter_chips_equal(kept_[i].suggestion.chip, chip);
        });
    }

    void add(FilterSuggestion suggestion, bool misses_prefix) {
        // The size before the push is the new entry's position. The kind must be read here, before
        // the next line moves the suggestion away.
        by_kind_[suggestion.chip.index()].push_back(kept_.size());
        kept_.push_back({std::move(suggestion), misses_prefix});
    }

    // In walk order, or with the ones that miss the prefix moved behind the others.
    std::vector<FilterSuggestion> take(bool sort_by_prefix) {
        if (sort_by_prefix) {
            // This reorders the entries without updating by_kind_, and the loop below empties
            // them, so contains and add must not be used after take.
            std::stable_partition(kept_.begin(), kept_.end(),
                                  [](const Kept& k) { return !k.misses_prefix; });
        }
        std::vector<FilterSuggestion> out;
        // One spare place for the text filter or edited chip that the builder inserts at the
        // front.
        out.reserve(kept_.size() + 1);
        for (Kept& k : kept_) out.push_back(std::move(k.suggestion));
        return out;
    }

    std::size_t size() const { return kept_.size(); }

  private:
    struct Kept {
        FilterSuggestion suggestion;
        bool misses_prefix;
    };

    std::vector<Kept> kept_;
    // Positions in kept_ by chip kind; unlike pointers, they stay valid when kept_ grows.
    std::array<std::vector<std::size_t>, CHIP_KIND_COUNT> by_kind_;
};

bool is_age_or_size(const FilterChip& chip) {
    return std::holds_alternative<ByLastUsed>(chip) || std::holds_alternative<BySize>(chip);
}

}  // namespace

bool misses_query_prefix(std::string_view query, const FilterChip& chip) {
    // Their texts begin with "Idle over" or "Over", so a query like "45d" could not match at the
    // start; exempting them keeps them among the leading suggestions.
    if (is_age_or_size(chip)) return false;
    return !unicode_lower(criteria_text(chip)).starts_with(query);
}

void sort_suggestions(std::string_view query, std::vector<FilterSuggestion>& suggestions) {
    std::stable_partition(suggestions.begin(), suggestions.end(), [&](const FilterSuggestion& s) {
        return !misses_query_prefix(query, s.chip);
    });
}

void build_filter_suggestions(const SuggestionInputs& inputs,
                              std::vector<FilterSuggestion>& suggestions,
                              std::optional<std::size_t>& highlighted) {
    build_filter_suggestions(
        inputs, ItemRecords(inputs.items, inputs.chips, inputs.editing_chip, inputs.drives),
        suggestions, highlighted);
}

void build_filter_suggestions(const SuggestionInputs& inputs, const ItemRecords& records,
                              std::vector<FilterSuggestion>& suggestions,
                              std::optional<std::size_t>& highlighted) {
    const std::string q = unicode_lower(trim_white_space(inputs.query));
    // An index past the end counts as not editing, so every later use of the edited chip is in
    // range.
    const bool editing = inputs.editing_chip && *inputs.editing_chip < inputs.chips.size();
    const FilterChip* edited = editing ? &inputs.chips[*inputs.editing_chip] : nullptr;
    const std::optional<ChipKind> edited_kind =
        edited ? std::optional(chip_kind(*edited)) : std::nullopt;

    // The active chips without the edited one, which must remain available as a candidate for its
    // own place.
    std::vector<FilterChip> others;
    others.reserve(inputs.chips.size());
    for (std::size_t i = 0; i < inputs.chips.size(); ++i) {
        if (!editing || i != *inputs.editing_chip) others.push_back(inputs.chips[i]);
    }

    // Records without the suggestion data cannot serve the steps below, so the other overload
    // gathers a full set and does the whole job.
    if (!records.for_suggestions()) {
        build_filter_suggestions(inputs, suggestions, highlighted);
        return;
    }
    auto [offered, parsed] = candidates(q, edited_kind, records, inputs.drives);

    // What does not depend on the suggestions kept before: the kind, the active chips and the
    // typed text. The counts of what is left are then taken together.
    struct Eligible {
        bool parsed;
        bool misses_prefix;
    };
    // The two vectors run in parallel: entry i of each, and of the totals later, describes the
    // same candidate.
    std::vector<FilterChip> eligible_chips;
    std::vector<Eligible> eligible;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        FilterChip& chip = offered[i];
        // The parser can still return another kind: typing "45" while editing a language yields an
        // age and a size, and both are dropped here.
        if (edited_kind && chip_kind(chip) != *edited_kind) continue;
        if (std::any_of(others.begin(), others.end(),
                        [&](const FilterChip& other) { return filter_chips_equal(other, chip); })) {
            continue;
        }
        bool misses_prefix = false;
        if (!q.empty()) {
            const std::string lower = unicode_lower(criteria_text(chip));
            misses_prefix = !is_age_or_size(chip) && !lower.starts_with(q);
            // The text may match anywhere in the value or at the start of the kind name, so "si"
            // offers the size presets through "Size".
            const bool offered_by_text =
                lower.find(q) != std::string::npos ||
                unicode_lower(chip_kind_name(chip_kind(chip))).starts_with(q);
            // Parsed chips skip the text test, since "2gb" does not occur in "over 2 gb".
            if (i >= parsed && !offered_by_text) continue;
        }
        eligible_chips.push_back(std::move(chip));
        eligible.push_back({i < parsed, misses_prefix});
    }
    const std::vector<MatchTotals> totals = count_candidates(records, eligible_chips);

    KeptList kept;
    for (std::size_t i = 0; i < eligible_chips.size(); ++i) {
        // Typing "500" yields a parsed size of 524288000 bytes and also matches the "500 MB"
        // preset. The parsed chip comes first, so the preset is the one skipped.
        if (kept.contains(eligible_chips[i])) continue;
        // Ready-made filters that would list nothing are left out, but a value the user typed is
        // kept even at zero.
        if (!eligible[i].parsed && totals[i].count == 0) continue;
        kept.add(FilterSuggestion{std::move(eligible_chips[i]), totals[i].count, totals[i].bytes},
                 eligible[i].misses_prefix);
    }

    const bool sort_by_prefix = !q.empty() && kept.size() >= 2;
    std::vector<FilterSuggestion> result = kept.take(sort_by_prefix);
    if (!q.empty()) {
        // Free text is offered first, unless a chip of another kind is being edited. It uses the
        // trimmed query with its case kept, not the lower-cased q.
        if (!edited_kind || *edited_kind == ChipKind::ByText) {
            FilterChip text = ByText{std::string(trim_white_space(inputs.query))};
            // Counted before the chip is moved into the list on the next statement.
            const MatchTotals totals = count_candidates(records, {&text, 1})[0];
            result.insert(result.begin(),
                          FilterSuggestion{std::move(text), totals.count, totals.bytes});
        }
    } else if (edited) {
        // Removes the edited chip from its usual place so that it appears once, at the top, with
        // its own totals.
        std::erase_if(
            result, [&](const FilterSuggestion& s) { return filter_chips_equal(s.chip, *edited); });
        const MatchTotals totals = count_candidates(records, {edited, 1})[0];
        result.insert(result.begin(), FilterSuggestion{*edited, totals.count, totals.bytes});
    }

    suggestions = std::move(result);
    // Highlight 7 in a list of three becomes 2. The empty test also prevents size() - 1 from
    // wrapping around.
    if (highlighted && !suggestions.empty()) {
        highlighted = std::min(*highlighted, suggestions.size() - 1);
    } else {
        highlighted.reset();
    }
}

}  // namespace vornix

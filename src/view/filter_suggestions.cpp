/*
 * Builds the list of filters offered for the typed text. Filters read from the text itself come
 * first, then the pool's filters whose text or kind name matches it, and a stable partition moves
 * those that miss the prefix behind the rest. Last, a free-text filter or the chip being edited is
 * put on top. The shorter overload only gathers records and a pool before calling the longer one.
 * The caller's list is replaced in one move at the end, and the highlight is then clamped to its
 * new length.
 */
#include "view/filter_suggestions.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "common/unicode_text.hpp"
#include "view/chip_filter.hpp"
#include "view/filter_value.hpp"
#include "view/suggestion_counter.hpp"
#include "view/suggestion_pool.hpp"

namespace vornix {

namespace {

// Kept suggestions, with what the walk needs to find an equal one quickly.
class KeptList {
  public:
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
        // The size before the push is the position the new entry is about to get. The chip's index
        // must also be read before the next line moves the suggestion away.
        by_kind_[suggestion.chip.index()].push_back(kept_.size());
        kept_.push_back({std::move(suggestion), misses_prefix});
    }

    // In walk order, or with the ones that miss the prefix moved behind the others.
    std::vector<FilterSuggestion> take(bool sort_by_prefix) {
        // Partitioning leaves the positions in by_kind_ stale and the loop below empties the
        // entries, so contains() and add() must not follow take().
        if (sort_by_prefix) {
            std::stable_partition(kept_.begin(), kept_.end(),
                                  [](const Kept& k) { return !k.misses_prefix; });
        }
        std::vector<FilterSuggestion> out;
        // One place more than needed here, so that the entry the build later inserts at the front
        // causes no reallocation.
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
    std::array<std::vector<std::size_t>, CHIP_KIND_COUNT> by_kind_;
};

bool is_age_or_size(const FilterChip& chip) {
    return std::holds_alternative<ByLastUsed>(chip) || std::holds_alternative<BySize>(chip);
}

}  // namespace

bool misses_query_prefix(std::string_view query, const FilterChip& chip) {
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
    const ItemRecords records(inputs.items, inputs.chips, inputs.editing_chip, inputs.drives);
    // An index past the end counts as no edit, so the pool gets a null pointer and not an address
    // outside the span.
    const bool editing = inputs.editing_chip && *inputs.editing_chip < inputs.chips.size();
    SuggestionPool pool(records, chips_except(inputs.chips, inputs.editing_chip),
                        editing ? &inputs.chips[*inputs.editing_chip] : nullptr);
    build_filter_suggestions(inputs, records, pool, suggestions, highlighted);
}

void build_filter_suggestions(const SuggestionInputs& inputs, const ItemRecords& records,
                              SuggestionPool& pool, std::vector<FilterSuggestion>& suggestions,
                              std::optional<std::size_t>& highlighted) {
    // Used for matching only. Text of nothing but white space becomes empty here and takes the
    // path of an empty query.
    const std::string q = unicode_lower(trim_white_space(inputs.query));
    const bool editing = inputs.editing_chip && *inputs.editing_chip < inputs.chips.size();
    const FilterChip* edited = editing ? &inputs.chips[*inputs.editing_chip] : nullptr;
    const std::optional<ChipKind> edited_kind =
        edited ? std::optional(chip_kind(*edited)) : std::nullopt;

    // The filters read from the typed text come first and stay even when they leave nothing.
    const std::vector<FilterChip> others = chips_except(inputs.chips, inputs.editing_chip);
    std::vector<FilterChip> parsed;
    for (FilterChip& chip : parse_filter_value(q, edited_kind)) {
        // The parser narrows a bare number only for age and size edits: with a ByProject chip
        // edited, "45" gives two chips and both are dropped here.
        if (edited_kind && chip_kind(chip) != *edited_kind) continue;
        if (!contains_chip(others, chip)) parsed.push_back(std::move(chip));
    }
    const std::vector<MatchTotals> parsed_totals = count_candidates(records, parsed);

    KeptList kept;
    // Both vectors share the index, so nothing may be removed from `parsed` once the totals are
    // counted.
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (kept.contains(parsed[i])) continue;
        // Age and size filters never miss the prefix.
        kept.add(
            FilterSuggestion{std::move(parsed[i]), parsed_totals[i].count, parsed_totals[i].bytes},
            false);
    }
    const std::span<const OfferedFilter> offered = pool.offered();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const FilterChip& chip = offered[i].chip;
        bool misses_prefix = false;
        if (!q.empty()) {
            const std::string_view lower = pool.lower_text(i);
            // The same rule as in misses_query_prefix, on the pool's lower-cased text; change both
            // together. For the text "typescript", "type" meets the prefix, while "script" is
            // still offered through the search below but goes behind.
            misses_prefix = !is_age_or_size(chip) && !lower.starts_with(q);
            const bool offered_by_text = lower.find(q) != std::string_view::npos ||
                                         lower_kind_names()[chip.index()].starts_with(q);
            if (!offered_by_text) continue;
        }
        if (kept.contains(chip)) continue;
        kept.add(FilterSuggestion{chip, offered[i].totals.count, offered[i].totals.bytes},
                 misses_prefix);
    }

    // Parsed filters were added as meeting the prefix, so they stay in front: parsed, miss, hit
    // becomes parsed, hit, miss.
    const bool sort_by_prefix = !q.empty() && kept.size() >= 2;
    std::vector<FilterSuggestion> result = kept.take(sort_by_prefix);
    if (!q.empty()) {
        if (!edited_kind || *edited_kind == ChipKind::ByText) {
            // Made from the query as typed, not from `q`, so the filter keeps its letter case.
            // Inserting it after the partition keeps it on top whatever its text.
            FilterChip text = ByText{std::string(trim_white_space(inputs.query))};
            const MatchTotals totals = count_candidates(records, {&text, 1})[0];
            result.insert(result.begin(),
                          FilterSuggestion{std::move(text), totals.count, totals.bytes});
        }
    } else if (edited) {
        // The edited chip is erased before it is inserted at the front, so it shows once: A,
        // edited, B becomes edited, A, B.
        std::erase_if(
            result, [&](const FilterSuggestion& s) { return filter_chips_equal(s.chip, *edited); });
        const MatchTotals totals = pool.edited_totals();
        result.insert(result.begin(), FilterSuggestion{*edited, totals.count, totals.bytes});
    }

    suggestions = std::move(result);
    keep_highlight_within(suggestions, highlighted);
}

void keep_highlight_within(std::span<const FilterSuggestion> suggestions,
                           std::optional<std::size_t>& highlighted) {
    // The empty test keeps size() - 1 from wrapping. The highlight follows position, not the
    // filter: 5 in a list of three becomes 2.
    if (highlighted && !suggestions.empty()) {
        highlighted = std::min(*highlighted, suggestions.size() - 1);
    } else {
        highlighted.reset();
    }
}

}  // namespace vornix

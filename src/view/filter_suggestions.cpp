#include "view/filter_suggestions.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "view/chip_filter.hpp"
#include "view/filter_value.hpp"
#include "view/item_names.hpp"
#include "view/overloaded.hpp"
#include "view/result_group.hpp"
#include "view/unicode_text.hpp"

namespace vornix {

namespace {

MatchTotals& operator+=(MatchTotals& totals, std::uint64_t size) {
    ++totals.count;
    totals.bytes += size;
    return totals;
}

MatchTotals operator+(MatchTotals a, const MatchTotals& b) {
    return MatchTotals{a.count + b.count, a.bytes + b.bytes};
}

// Gives, for any candidate, what count_matches_with(other chips, candidate, items) gives, without
// a pass over every item per candidate. With the candidate appended to a kind, an item passes
// when it passes every other kind and either already passes that kind (which cannot happen when
// the kind had no chips, and never helps a text chip, which narrows) or matches the candidate.
// So each kind splits the items once into those counted anyway and those the candidate decides.
class CandidateCounter {
  public:
    CandidateCounter(std::span<const FilterChip> others, std::span<const ViewItem> items)
        : filter_(others), items_(items) {
        masks_.reserve(items.size());
        for (const ViewItem& item : items) masks_.push_back(filter_.kind_mask(item));
    }

    MatchTotals count(const FilterChip& candidate) {
        const auto kind = static_cast<std::size_t>(candidate.index());
        const Split& split = split_for(kind);
        return std::visit(
            Overloaded{
                [&](const BySection& c) {
                    return split.base + section_totals()[static_cast<std::size_t>(c.group)];
                },
                [&](const ByType& c) {
                    return split.base + type_totals()[static_cast<std::size_t>(c.category)];
                },
                [&](const ByLanguage& c) { return split.base + lookup(label_totals(), c.label); },
                [&](const ByProject& c) { return split.base + lookup(project_totals(), c.name); },
                [&](const auto&) {
                    const PreparedChip prepared(candidate);
                    MatchTotals totals = split.base;
                    for (const std::uint32_t i : split.decided) {
                        const ViewItem& item = items_[i];
                        if (prepared_chip_matches(prepared, item.item, item.keys)) {
                            totals += item.item.size;
                        }
                    }
                    return totals;
                },
            },
            candidate);
    }

  private:
    struct Split {
        bool ready = false;
        MatchTotals base;                    // counted whatever the candidate
        std::vector<std::uint32_t> decided;  // counted when the candidate matches
    };
    using TotalsByText = std::unordered_map<std::string_view, MatchTotals>;

    const Split& split_for(std::size_t kind) {
        Split& split = splits_[kind];
        if (split.ready) return split;
        split.ready = true;
        const auto bit = static_cast<std::uint8_t>(1u << kind);
        const bool widens = kind != static_cast<std::size_t>(ChipKind::ByText) &&
                            filter_.has_kind(static_cast<ChipKind>(kind));
        for (std::size_t i = 0; i < masks_.size(); ++i) {
            const std::uint8_t mask = masks_[i];
            if ((mask | bit) != ChipFilter::ALL_KINDS) continue;
            if (widens && (mask & bit) != 0) {
                split.base += items_[i].item.size;
            } else if (!widens && (mask & bit) == 0) {
                continue;  // fails the text chips already there
            } else {
                split.decided.push_back(static_cast<std::uint32_t>(i));
            }
        }
        return split;
    }

    template <class Key>
    void tally(ChipKind kind, Key key, auto& table) {
        for (const std::uint32_t i : split_for(static_cast<std::size_t>(kind)).decided) {
            const ViewItem& item = items_[i];
            if (auto k = key(item)) table[*k] += item.item.size;
        }
    }

    const std::array<MatchTotals, RESULT_GROUP_COUNT>& section_totals() {
        if (!sections_) {
            sections_.emplace();
            tally(
                ChipKind::BySection,
                [](const ViewItem& v) {
                    return std::optional(static_cast<std::size_t>(result_group(v.item)));
                },
                *sections_);
        }
        return *sections_;
    }

    const std::array<MatchTotals, CATEGORIES.size()>& type_totals() {
        if (!types_) {
            types_.emplace();
            tally(
                ChipKind::ByType,
                [](const ViewItem& v) {
                    return std::optional(static_cast<std::size_t>(v.item.category));
                },
                *types_);
        }
        return *types_;
    }

    const TotalsByText& label_totals() {
        if (!labels_) {
            labels_.emplace();
            tally(
                ChipKind::ByLanguage,
                [](const ViewItem& v) { return std::optional<std::string_view>(v.item.label); },
                *labels_);
        }
        return *labels_;
    }

    const TotalsByText& project_totals() {
        if (!projects_) {
            projects_.emplace();
            tally(
                ChipKind::ByProject,
                [](const ViewItem& v) {
                    return is_project_leftover(v.item.category)
                               ? std::optional<std::string_view>(v.keys.project)
                               : std::nullopt;
                },
                *projects_);
        }
        return *projects_;
    }

    static MatchTotals lookup(const TotalsByText& table, std::string_view key) {
        const auto found = table.find(key);
        return found == table.end() ? MatchTotals{} : found->second;
    }

    ChipFilter filter_;
    std::span<const ViewItem> items_;
    std::vector<std::uint8_t> masks_;
    std::array<Split, CHIP_KIND_COUNT> splits_;
    std::optional<std::array<MatchTotals, RESULT_GROUP_COUNT>> sections_;
    std::optional<std::array<MatchTotals, CATEGORIES.size()>> types_;
    std::optional<TotalsByText> labels_;
    std::optional<TotalsByText> projects_;
};

// Distinct texts in ascending byte order.
std::vector<std::string_view> sorted_distinct(std::unordered_set<std::string_view> texts) {
    std::vector<std::string_view> out(texts.begin(), texts.end());
    std::sort(out.begin(), out.end());
    return out;
}

struct Candidates {
    std::vector<FilterChip> chips;
    std::size_t parsed = 0;  // the leading ones read from the typed text
};

Candidates candidates(std::string_view q, std::optional<ChipKind> only,
                      std::span<const ViewItem> items, std::span<const Drive> drives) {
    std::vector<FilterChip> out = parse_filter_value(q, only);
    const std::size_t parsed = out.size();
    // Candidates of another kind than the edited chip's would all be dropped.
    const auto wanted = [&](ChipKind kind) { return !only || *only == kind; };
    if (wanted(ChipKind::BySection)) {
        for (const ResultGroup group : RESULT_GROUPS) out.emplace_back(BySection{group});
    }
    if (wanted(ChipKind::ByLanguage)) {
        std::unordered_set<std::string_view> labels;
        for (const ViewItem& item : items) labels.insert(item.item.label);
        for (const std::string_view label : sorted_distinct(std::move(labels))) {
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
        std::unordered_set<std::string_view> projects;
        for (const ViewItem& item : items) {
            if (is_project_leftover(item.item.category)) projects.insert(item.keys.project);
        }
        for (const std::string_view name : sorted_distinct(std::move(projects))) {
            out.emplace_back(ByProject{std::string(name)});
        }
    }
    return {std::move(out), parsed};
}

// Kept suggestions, with what the walk needs to find an equal one quickly.
class KeptList {
  public:
    bool contains(const FilterChip& chip) const {
        if (const auto* text = chip_text(chip)) {
            return texts_[chip.index()].contains(*text);
        }
        const auto& same_kind = by_kind_[chip.index()];
        return std::any_of(same_kind.begin(), same_kind.end(), [&](std::size_t i) {
            return filter_chips_equal(kept_[i].suggestion.chip, chip);
        });
    }

    void add(FilterSuggestion suggestion, bool misses_prefix) {
        if (const auto* text = chip_text(suggestion.chip)) {
            texts_[suggestion.chip.index()].insert(*text);
        }
        by_kind_[suggestion.chip.index()].push_back(kept_.size());
        kept_.push_back({std::move(suggestion), misses_prefix});
    }

    // In walk order, or with the ones that miss the prefix moved behind the others.
    std::vector<FilterSuggestion> take(bool sort_by_prefix) {
        if (sort_by_prefix) {
            std::stable_partition(kept_.begin(), kept_.end(),
                                  [](const Kept& k) { return !k.misses_prefix; });
        }
        std::vector<FilterSuggestion> out;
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

    // Labels and project names are compared byte for byte, so a set finds equal ones.
    static const std::string* chip_text(const FilterChip& chip) {
        if (const auto* c = std::get_if<ByLanguage>(&chip)) return &c->label;
        if (const auto* c = std::get_if<ByProject>(&chip)) return &c->name;
        return nullptr;
    }

    std::vector<Kept> kept_;
    std::array<std::vector<std::size_t>, CHIP_KIND_COUNT> by_kind_;
    std::array<std::unordered_set<std::string>, CHIP_KIND_COUNT> texts_;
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
    const std::string q = unicode_lower(trim_white_space(inputs.query));
    const bool editing = inputs.editing_chip && *inputs.editing_chip < inputs.chips.size();
    const FilterChip* edited = editing ? &inputs.chips[*inputs.editing_chip] : nullptr;
    const std::optional<ChipKind> edited_kind =
        edited ? std::optional(chip_kind(*edited)) : std::nullopt;

    std::vector<FilterChip> others;
    others.reserve(inputs.chips.size());
    for (std::size_t i = 0; i < inputs.chips.size(); ++i) {
        if (!editing || i != *inputs.editing_chip) others.push_back(inputs.chips[i]);
    }

    const auto [offered, parsed] = candidates(q, edited_kind, inputs.items, inputs.drives);
    CandidateCounter counter(others, inputs.items);
    KeptList kept;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const FilterChip& chip = offered[i];
        if (edited_kind && chip_kind(chip) != *edited_kind) continue;
        if (std::any_of(others.begin(), others.end(),
                        [&](const FilterChip& other) { return filter_chips_equal(other, chip); })) {
            continue;
        }
        if (kept.contains(chip)) continue;
        bool misses_prefix = false;
        if (!q.empty()) {
            const std::string lower = unicode_lower(criteria_text(chip));
            misses_prefix = !is_age_or_size(chip) && !lower.starts_with(q);
            const bool offered_by_text =
                lower.find(q) != std::string::npos ||
                unicode_lower(chip_kind_name(chip_kind(chip))).starts_with(q);
            if (i >= parsed && !offered_by_text) continue;
        }
        const MatchTotals totals = counter.count(chip);
        if (i >= parsed && totals.count == 0) continue;
        kept.add(FilterSuggestion{chip, totals.count, totals.bytes}, misses_prefix);
    }

    const bool sort_by_prefix = !q.empty() && kept.size() >= 2;
    std::vector<FilterSuggestion> result = kept.take(sort_by_prefix);
    if (!q.empty()) {
        if (!edited_kind || *edited_kind == ChipKind::ByText) {
            FilterChip text = ByText{std::string(trim_white_space(inputs.query))};
            const MatchTotals totals = counter.count(text);
            result.insert(result.begin(),
                          FilterSuggestion{std::move(text), totals.count, totals.bytes});
        }
    } else if (edited) {
        std::erase_if(
            result, [&](const FilterSuggestion& s) { return filter_chips_equal(s.chip, *edited); });
        const MatchTotals totals = counter.count(*edited);
        result.insert(result.begin(), FilterSuggestion{*edited, totals.count, totals.bytes});
    }

    suggestions = std::move(result);
    if (highlighted && !suggestions.empty()) {
        highlighted = std::min(*highlighted, suggestions.size() - 1);
    } else {
        highlighted.reset();
    }
}

}  // namespace vornix

#pragma once
// The filters that search mode offers, built on the main thread (by the frame stages only when
// what they are made from changed); the keyboard and the chip operations read the last list by
// index.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "scanner/drives.hpp"
#include "view/filter_chip.hpp"
#include "view/item_records.hpp"
#include "view/view_item.hpp"

namespace vornix {

struct FilterSuggestion {
    FilterChip chip;
    std::uint64_t count = 0;  // items listed with this filter in place
    std::uint64_t bytes = 0;  // their total size
};

// What one rebuild reads of the main view.
struct SuggestionInputs {
    std::string_view query;                   // the typed text, as typed
    std::span<const FilterChip> chips;        // the active chips
    std::optional<std::size_t> editing_chip;  // index into `chips`; past the end means none
    std::span<const ViewItem> items;
    std::span<const Drive> drives;
};

// Replaces `suggestions` and keeps `highlighted` within the new list (none when the list is
// empty), from nothing.
void build_filter_suggestions(const SuggestionInputs& inputs,
                              std::vector<FilterSuggestion>& suggestions,
                              std::optional<std::size_t>& highlighted);

class SuggestionPool;

// The same from records already gathered for this frame's suggestions from the same items,
// chips, edited chip and drives (records gathered for the list rows alone are not enough), and
// the filters offered whatever is typed already worked out from them.
void build_filter_suggestions(const SuggestionInputs& inputs, const ItemRecords& records,
                              SuggestionPool& pool, std::vector<FilterSuggestion>& suggestions,
                              std::optional<std::size_t>& highlighted);

// The last step of a rebuild: a highlight past the end moves to the last suggestion, and none
// stays with no suggestion.
void keep_highlight_within(std::span<const FilterSuggestion> suggestions,
                           std::optional<std::size_t>& highlighted);

// False for age and size chips and for chips whose lower-cased criteria text starts with
// `query` (already trimmed and lower-cased); true otherwise.
bool misses_query_prefix(std::string_view query, const FilterChip& chip);

// Stable: the suggestions that do not miss the prefix first.
void sort_suggestions(std::string_view query, std::vector<FilterSuggestion>& suggestions);

}  // namespace vornix

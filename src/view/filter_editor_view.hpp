#pragma once
// What the filter editor shows in search mode: its hint line (adding or editing a chip), the
// height of the suggestion list box and its empty text, and each suggestion row. Pure
// functions of fields of the main view; main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_names.hpp"
#include "view/filter_chip.hpp"
#include "view/filter_suggestions.hpp"
#include "view/palette_slot.hpp"
#include "view/widget_looks.hpp"

namespace vornix {

struct FilterEditorInputs {
    std::span<const FilterChip> chips{};
    std::optional<std::size_t> editing_chip{};
    std::size_t suggestion_count = 0;      // Vornix.suggestions as this frame rebuilt them
    bool has_items = false;                // Vornix.items not empty
    PlatformNames names = PLATFORM_NAMES;  // the command key of "add & close"
};

struct FilterEditorView {
    bool editing = false;  // a chip is being edited (its index need not name a chip)
    std::optional<std::size_t> edited_index{};  // what "sug-remove" captures
    // The hint line from its left end up to the spacer.
    std::vector<HintPart> hints{};
    // Editing: "Editing {}" with the kind name lower-cased (nothing after "Editing " when the
    // index names no chip), in Palette.text_muted, then "sug-remove" "Remove" in Palette.red.
    std::string editing_label{};
    // Adding: "sug-clear" "Clear filters" only with chips; "sug-done" "Show results" always.
    bool shows_clear_filters = false;
    std::string_view remove_label = "Remove";
    std::string_view clear_label = "Clear filters";
    std::string_view done_label = "Show results";
    double list_height = 0;         // 62 × n + 20 at most 380; 96 without suggestions
    std::string_view empty_text{};  // shown only without suggestions
};

FilterEditorView filter_editor_view(const FilterEditorInputs& inputs);

// 62 × n + 20, at most 380, for n above 0; 96 for none.
double suggestion_list_height(std::size_t count);

// "no matches", "1 item" or "{} items".
std::string suggestion_count_text(std::uint64_t count);

// One suggestion row ("sug-{i}").
struct SuggestionRowView {
    std::size_t index = 0;
    bool highlighted = false;  // Palette.highlight fill, the ↵ badge and a Palette.border outline
    bool current = false;      // the edited chip itself
    std::string_view current_text{};  // "current" when `current`
    std::string_view enter_badge{};   // "↵" when `highlighted`
    std::string value{};              // criteria_text of the chip
    std::string_view kind_name{};
    PaletteSlot value_border = PaletteSlot::Divider;
    std::string count_text{};
    std::string size_text{};  // empty without matches
};

// Suggestion `index`; an index past the end gives a view with empty texts.
SuggestionRowView suggestion_row_view(std::span<const FilterSuggestion> suggestions,
                                      std::optional<std::size_t> highlighted,
                                      std::span<const FilterChip> chips,
                                      std::optional<std::size_t> editing_chip, std::size_t index);

}  // namespace vornix

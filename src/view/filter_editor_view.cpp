/*
 * Works out what the filter editor shows: its hints, the height and empty text of the suggestion
 * list, and the contents of single rows. filter_editor_view covers the frame around the list and
 * splits on whether a chip is being edited or a new one added. suggestion_row_view is called
 * separately with a row's index, so rows can be built on demand. Both read the caller's data, and
 * both take the edited chip as an index into the chip list that may be out of range.
 */
#include "view/filter_editor_view.hpp"

#include <algorithm>

#include "common/display_text.hpp"
#include "common/text.hpp"
#include "view/view_texts.hpp"
#include "view/window_layout.hpp"

namespace vornix {

namespace {

using Kind = HintPart::Kind;

// These hints do not depend on the platform, so one list is built at first use and then shared.
const std::vector<HintPart>& editing_hints() {
    static const std::vector<HintPart> hints = {
        {Kind::Badge, "\u21B5"},       {Kind::Text, "replace"},  {Kind::Separator, "\u00B7"},
        {Kind::Badge, "\u2191\u2193"}, {Kind::Text, "navigate"}, {Kind::Separator, "\u00B7"},
        {Kind::Badge, "Esc"},          {Kind::Text, "cancel"}};
    return hints;
}

// Built anew per call because the "add & close" badge depends on the platform names passed in.
std::vector<HintPart> adding_hints(const PlatformNames& names) {
    return {{Kind::Badge, "\u21B5"},       {Kind::Text, "add filter"},
            {Kind::Separator, "\u00B7"},   {Kind::Badge, shortcut_text(names, "\u21B5")},
            {Kind::Text, "add & close"},   {Kind::Separator, "\u00B7"},
            {Kind::Badge, "\u2191\u2193"}, {Kind::Text, "navigate"}};
}

}  // namespace

FilterEditorView filter_editor_view(const FilterEditorInputs& inputs) {
    FilterEditorView view;
    view.editing = inputs.editing_chip.has_value();
    if (view.editing) {
        view.edited_index = inputs.editing_chip;
        view.hints = editing_hints();
        view.editing_label = "Editing ";
        // An index past the end leaves the label at "Editing " with no kind name, rather than
        // reading outside the list.
        if (*inputs.editing_chip < inputs.chips.size()) {
            view.editing_label +=
                ascii_lower(chip_kind_name(chip_kind(inputs.chips[*inputs.editing_chip])));
        }
    } else {
        view.hints = adding_hints(inputs.names);
        // Stays at its default while editing, whatever the number of chips.
        view.shows_clear_filters = !inputs.chips.empty();
    }
    view.list_height = suggestion_list_height(inputs.suggestion_count);
    if (inputs.suggestion_count == 0) {
        // Missing items are tested first, because the advice to scan applies to both adding and
        // editing.
        if (!inputs.has_items) {
            view.empty_text = "Scan first, then filter the results here.";
        } else if (!view.editing) {
            view.empty_text = "No more filters to add.";
        } else {
            view.empty_text = "Nothing to swap in. Try a value like 2gb or 45d.";
        }
    }
    return view;
}

double suggestion_list_height(std::size_t count) {
    constexpr double cap = 380;
    // An empty list still gets a fixed height, leaving room for the empty text.
    if (count == 0) return 96;
    // Past the cap the product no longer matters; this also keeps it from overflowing.
    if (count > static_cast<std::size_t>(cap) / SUGGESTION_ROW_HEIGHT) return cap;
    // The minimum is still needed after the check above, as the extra 20 can push a count just
    // under the limit past the cap.
    return std::min(SUGGESTION_ROW_HEIGHT * static_cast<double>(count) + 20.0, cap);
}

std::string suggestion_count_text(std::uint64_t count) {
    if (count == 0) return "no matches";
    return item_count_text(count);
}

SuggestionRowView suggestion_row_view(std::span<const FilterSuggestion> suggestions,
                                      std::optional<std::size_t> highlighted,
                                      std::span<const FilterChip> chips,
                                      std::optional<std::size_t> editing_chip, std::size_t index) {
    SuggestionRowView view;
    view.index = index;
    // An index past the end gives a blank row that carries just its index, which covers a list
    // that shrank before the row was built.
    if (index >= suggestions.size()) return view;
    const FilterSuggestion& suggestion = suggestions[index];
    // With no highlighted row the optional is empty and compares unequal to any index.
    view.highlighted = highlighted == index;
    // Marks the suggestion that equals the chip being edited, so picking it would change nothing.
    // The range check has to stand before the indexing.
    view.current = editing_chip && *editing_chip < chips.size() &&
                   filter_chips_equal(chips[*editing_chip], suggestion.chip);
    if (view.current) view.current_text = "current";
    if (view.highlighted) view.enter_badge = "\u21B5";
    view.value = criteria_text(suggestion.chip);
    view.kind_name = chip_kind_name(chip_kind(suggestion.chip));
    view.value_border = view.highlighted ? PaletteSlot::Border : PaletteSlot::Divider;
    view.count_text = suggestion_count_text(suggestion.count);
    // Without matches the size stays empty, so the row reads "no matches" with no zero size beside
    // it.
    if (suggestion.count > 0) view.size_text = format_size(suggestion.bytes);
    return view;
}

}  // namespace vornix

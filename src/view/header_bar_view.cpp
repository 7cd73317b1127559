/*
 * Chooses the header bar's texts, colours and button state by a fixed precedence: scanning decides
 * the button and comes before the totals in the status, and search mode comes before chips in the
 * hint. The totals are summed from the group headers of the rows. Each filter chip gets a view of
 * its own, where typed text replaces the value during an edit.
 */
#include "view/header_bar_view.hpp"

#include "common/display_text.hpp"
#include "common/saturating_sum.hpp"
#include "view/view_texts.hpp"

namespace vornix {

HeaderBarView header_bar_view(const HeaderBarInputs& inputs) {
    HeaderBarView view;
    view.settings_underlined = inputs.settings_open;
    view.settings_colour = inputs.settings_open ? PaletteSlot::Text : PaletteSlot::TextMuted;

    if (inputs.scanning) {
        view.button_id = "stop";
        view.button_label = "Stop";
        view.button_primary = false;
        view.button_enabled = true;
    } else {
        view.button_id = "scan";
        view.button_label = "Scan";
        view.button_primary = true;
        view.button_enabled = !inputs.clear_running;
    }
    view.button = push_button_look(view.button_primary, view.button_enabled);

    view.search_border = inputs.search_mode ? PaletteSlot::TextMuted : PaletteSlot::Border;
    if (inputs.editing_chip) {
        view.text_mode = SearchTextMode::EditingChip;
        view.text = "Search\u2026";
    } else if (!inputs.query.empty() || !inputs.chips.empty()) {
        view.text_mode = SearchTextMode::Typed;
        view.text = inputs.query;
    } else {
        view.text_mode = SearchTextMode::Placeholder;
        view.text = "Search or filter by language, project, age, size";
    }

    if (inputs.scanning) {
        view.status = "Scanning \u00B7 " + thousands(inputs.folders_scanned) + " folders";
    } else if (inputs.has_items) {
        // `has_items` speaks of the items and the totals of the rows, so with items but no rows
        // the status still shows a count of 0.
        const ListedTotals listed = listed_totals(inputs.list_rows);
        view.status = std::to_string(listed.count) + " \u00B7 " + format_size(listed.bytes);
    }

    if (inputs.search_mode) {
        view.hint = SearchHint::EscBadge;
        view.hint_text = "Esc";
    } else if (!inputs.chips.empty()) {
        view.hint = SearchHint::ClearFilters;
        view.hint_text = "Clear";
    } else {
        view.hint = SearchHint::CommandF;
        view.hint_text = shortcut_text(inputs.names, "F");
    }
    return view;
}

ListedTotals listed_totals(std::span<const ListRow> rows) {
    // Every listed item sits under a header that counts it, so the headers alone give the sums.
    // Each header is followed by its `count` item rows, so this visits the headers only.
    ListedTotals totals;
    // With headers counting 2 and 1 in five rows, `row` goes 0, 3, 5 and the count is 3.
    std::size_t row = 0;
    while (row < rows.size()) {
        const auto* header = std::get_if<GroupHeader>(&rows[row]);
        if (!header) {
            ++row;
            continue;
        }
        totals.count += header->count;
        saturating_add_to(totals.bytes, header->bytes);
        // A count as large as the whole list or larger ends the walk, so it is never narrowed by
        // the cast or added to `row`.
        row +=
            header->count < rows.size() ? 1 + static_cast<std::size_t>(header->count) : rows.size();
    }
    return totals;
}

ChipView filter_chip_view(std::span<const FilterChip> chips,
                          std::optional<std::size_t> editing_chip, std::string_view query,
                          std::size_t index) {
    ChipView view;
    view.index = index;
    if (index >= chips.size()) return view;
    const FilterChip& chip = chips[index];
    // An empty optional equals no index, not even 0. While a chip is edited, exactly one of
    // `shows_typed` and `value_selected` is set, depending on whether anything is typed; otherwise
    // neither is.
    view.editing = editing_chip == index;
    view.shows_typed = view.editing && !query.empty();
    view.value = view.shows_typed ? std::string(query) : criteria_text(chip);
    view.value_selected = view.editing && query.empty();
    view.kind_name = chip_kind_name(chip_kind(chip));
    view.border = view.editing ? PaletteSlot::TextMuted : PaletteSlot::Highlight;
    return view;
}

}  // namespace vornix

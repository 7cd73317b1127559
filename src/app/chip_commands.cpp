/*
 * Changes the filter chips, the typed query and search mode on the shared view. The edit in
 * progress is kept as an index into the chip list, so removing a single chip from the view goes
 * through one helper that shifts or ends the edit. The handlers change the view first and then
 * request one redraw, while the helpers leave redrawing to their caller.
 */
#include "app/chip_commands.hpp"

namespace vornix {

void accept_suggestion(Vornix& view, std::size_t suggestion, bool close) {
    // Noted before the edit is reset below, since finishing an edit leaves search mode even when
    // close is false.
    const bool editing = view.editing_chip.has_value();
    if (suggestion < view.suggestions.size()) {
        FilterChip chip = clone_filter_chip(view.suggestions[suggestion].chip);
        const std::optional<std::size_t> edited = view.editing_chip;
        view.editing_chip.reset();
        // An edit index past the end no longer names a chip, so the new chip is then added last.
        if (edited && *edited < view.chips.size()) {
            view.chips[*edited] = std::move(chip);
        } else {
            view.chips.push_back(std::move(chip));
        }
    }
    view.query.clear();
    view.highlighted_suggestion.reset();
    view.shell->scroll_to_top(view.suggestion_scroll);
    if (close || editing) {
        view.search_mode = false;
        view.editing_chip.reset();
        view.shell->scroll_to_top(view.result_scroll);
    }
}

FilterChip remove_chip(std::vector<FilterChip>& chips, std::size_t index) {
    // Moved out before the erase, which shifts the later chips down over this slot.
    FilterChip removed = std::move(chips[index]);
    chips.erase(chips.begin() + static_cast<std::ptrdiff_t>(index));
    return removed;
}

void remove_view_chip(Vornix& view, std::size_t index) {
    remove_chip(view.chips, index);
    if (!view.editing_chip) return;
    if (*view.editing_chip == index) {
        view.editing_chip.reset();
    } else if (*view.editing_chip > index) {
        // With chip 2 being edited, removing chip 0 turns the index into 1, and removing chip 3
        // leaves it alone.
        --*view.editing_chip;
    }
}

void remove_all_chips(Vornix& view) {
    view.chips.clear();
    view.editing_chip.reset();
}

void apply_suggestion_at(Vornix& view, std::size_t suggestion) {
    accept_suggestion(view, suggestion, true);
    request_redraw(view);
}

void remove_chip_at(Vornix& view, std::size_t index) {
    if (index < view.chips.size()) remove_view_chip(view, index);
    request_redraw(view);
}

void edit_chip_at(Vornix& view, std::size_t index) {
    if (index < view.chips.size()) {
        view.settings_open = false;
        view.search_mode = true;
        view.editing_chip = index;
        view.query.clear();
        view.highlighted_suggestion.reset();
        view.shell->scroll_to_top(view.suggestion_scroll);
    }
    request_redraw(view);
}

void clear_filters(Vornix& view) {
    remove_all_chips(view);
    request_redraw(view);
}

void clear_filter_chips(Vornix& view) {
    clear_filters(view);
}

void close_search(Vornix& view) {
    view.search_mode = false;
    view.editing_chip.reset();
    view.query.clear();
    request_redraw(view);
}

void remove_edited_chip(Vornix& view, std::size_t index) {
    if (index < view.chips.size()) remove_view_chip(view, index);
    close_search(view);
}

void toggle_search(Vornix& view) {
    view.settings_open = false;
    // Tested before search_mode because edit_chip_at turns that on as well: the first click ends
    // the edit and stays in search mode, and the next one leaves it.
    if (view.editing_chip) {
        view.editing_chip.reset();
        view.query.clear();
    } else if (view.search_mode) {
        view.search_mode = false;
        view.query.clear();
    } else {
        view.search_mode = true;
    }
    request_redraw(view);
}

}  // namespace vornix

/*
 * Turns key presses into changes of the view state. handle_key_down picks a handler by
 * search_mode; the handler tests its keys in order, returns at the first that applies and leaves
 * ordinary typing to type_text, which extends the query and, coming from the list, opens search
 * mode. A true result leads to a redraw, even if the key changed nothing, while false tells the
 * caller that the key was not used. The cursor and the edited chip are plain indices that can
 * outlive their entry, so they are checked against the vector's size before they are used to reach
 * one.
 */
#include "app/keyboard.hpp"

#include "app/chip_commands.hpp"
#include "app/clear_commands.hpp"
#include "view/kept_paths.hpp"
#include "app/row_handlers.hpp"

namespace vornix {

namespace {

void flip_cursor_item(Vornix& view) {
    if (view.cursor && *view.cursor < view.items.size()) {
        view.items[*view.cursor].checked = !view.items[*view.cursor].checked;
    }
}

// Removes a whole UTF-8 character, not one byte: continuation bytes (binary 10xxxxxx) go first,
// then the lead byte. For "é", stored as C3 A9, A9 is popped in the loop and C3 after it.
void remove_last_character(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty()) text.pop_back();
}

// Starts editing a chip from the keyboard.
void edit_chip_from_keys(Vornix& view, std::size_t index) {
    view.editing_chip = index;
    view.settings_open = false;
    view.search_mode = true;
    // With no suggestion highlighted, Enter ends the chip edit instead of accepting a suggestion.
    view.highlighted_suggestion.reset();
    view.shell->scroll_to_top(view.suggestion_scroll);
}

// The rows that apply whatever the key's name: printable text without the modifier is typed.
// An empty text inserts nothing, so it counts as no text (toolkits give one for bare modifier
// and arrow keys).
bool type_text(Vornix& view, const KeyEvent& event, bool in_search) {
    if (command_held(event.modifiers) || !event.text || event.text->empty() ||
        !is_printable(*event.text)) {
        return false;
    }
    if (!in_search) {
        view.settings_open = false;
        view.search_mode = true;
    }
    // Typing highlights the first suggestion, so that a following Enter goes to accept_suggestion.
    view.highlighted_suggestion = 0;
    view.query += *event.text;
    if (in_search) view.shell->scroll_to_top(view.suggestion_scroll);
    return true;
}

bool search_mode_key(Vornix& view, const KeyEvent& event) {
    const std::string& key = event.key;
    const bool held = command_held(event.modifiers);
    const std::size_t chips = view.chips.size();
    const bool edited_exists = view.editing_chip && *view.editing_chip < chips;

    if (key == "up" || key == "down") {
        const std::size_t count = view.suggestions.size();
        if (count == 0) return true;
        // The first arrow press, up or down, only highlights the first suggestion; later presses
        // move from there.
        if (!view.highlighted_suggestion) {
            view.highlighted_suggestion = 0;
        } else if (key == "up") {
            // The old index may lie beyond a list that has since shrunk, so it is clamped before
            // stepping: index 7 with 3 suggestions counts as 2, and up gives 1.
            const std::size_t at = std::min(*view.highlighted_suggestion, count - 1);
            view.highlighted_suggestion = at == 0 ? 0 : at - 1;
        } else {
            view.highlighted_suggestion = std::min(*view.highlighted_suggestion + 1, count - 1);
        }
        view.shell->scroll_to_row(view.suggestion_scroll, *view.highlighted_suggestion);
        return true;
    }
    if (key == "left" && view.query.empty() && chips > 0) {
        // Left starts at the last chip and then walks towards the first, where it stays: with
        // three chips the index goes 2, 1, 0, 0.
        const bool none = !edited_exists;
        edit_chip_from_keys(
            view, none ? chips - 1 : (*view.editing_chip == 0 ? 0 : *view.editing_chip - 1));
        return true;
    }
    if (key == "right" && view.query.empty() && view.editing_chip) {
        if (edited_exists && *view.editing_chip + 1 < chips) {
            edit_chip_from_keys(view, *view.editing_chip + 1);
        } else {
            // Going right past the last chip, or from an index that no longer exists, ends the
            // edit and returns to plain typing.
            view.editing_chip.reset();
        }
        return true;
    }
    if (key == "enter") {
        // The order sets the priority: a highlighted suggestion is accepted even while a chip is
        // edited, and search mode is left only when there is neither.
        if (view.highlighted_suggestion) {
            accept_suggestion(view, *view.highlighted_suggestion, held);
        } else if (view.editing_chip) {
            view.editing_chip.reset();
        } else {
            view.search_mode = false;
            view.query.clear();
        }
        return true;
    }
    if (key == "escape") {
        // Escape works in two steps: the first press empties the query and stays in search mode,
        // the next one leaves it and ends a chip edit.
        if (!view.query.empty()) {
            view.query.clear();
            view.highlighted_suggestion.reset();
        } else {
            view.search_mode = false;
            view.editing_chip.reset();
        }
        return true;
    }
    if (key == "backspace") {
        if (!view.query.empty()) {
            remove_last_character(view.query);
            if (view.query.empty()) {
                // An emptied query drops the highlight, so the next Enter does not accept a
                // suggestion.
                view.highlighted_suggestion.reset();
            } else {
                view.highlighted_suggestion = 0;
            }
        } else if (edited_exists) {
            remove_view_chip(view, *view.editing_chip);
            view.search_mode = false;
            view.highlighted_suggestion.reset();
        } else {
            // With no query and no existing edited chip, backspace takes the last chip away and
            // stays in search mode, unlike the branch above.
            view.editing_chip.reset();
            if (!view.chips.empty()) view.chips.pop_back();
            view.highlighted_suggestion.reset();
        }
        return true;
    }
    return type_text(view, event, true);
}

bool list_mode_key(Vornix& view, const KeyEvent& event) {
    const std::string& key = event.key;
    const bool held = command_held(event.modifiers);
    // While the settings page is open, arrows, space and Enter skip the list's rows, so they
    // cannot move a cursor or flip a check mark behind the page.
    const bool list_shown = !view.settings_open;

    if (key == "up" && list_shown) {
        move_cursor(view, -1);
        return true;
    }
    if (key == "down" && list_shown) {
        move_cursor(view, +1);
        return true;
    }
    if (key == "space" && held) return false;
    if ((key == "space" || key == "enter") && !held && list_shown) {
        flip_cursor_item(view);
        return true;
    }
    if (key == "escape") {
        // Escape closes the settings page first; the chips are removed only by a press made with
        // the page closed.
        if (view.settings_open) {
            view.settings_open = false;
        } else {
            remove_all_chips(view);
        }
        return true;
    }
    if (key == "backspace") {
        if (held) {
            confirm_clear(view);
        } else if (!view.chips.empty()) {
            remove_view_chip(view, view.chips.size() - 1);
        }
        return true;
    }
    // A held key that matches none of these goes on to type_text, which refuses it because of the
    // modifier.
    if (held) {
        const bool has_cursor_item = view.cursor && *view.cursor < view.items.size();
        if (key == "a") {
            check_all_listed(view);
            return true;
        }
        if (key == "r") {
            if (has_cursor_item) view.shell->reveal_path(view.items[*view.cursor].item.path);
            return true;
        }
        if (key == "f") {
            view.settings_open = false;
            view.search_mode = true;
            return true;
        }
        if (key == "k") {
            if (has_cursor_item) change_keep(view, *view.cursor);
            return true;
        }
    }
    return type_text(view, event, false);
}

}  // namespace

// Decodes each character from its lead byte, whose high bits give the length, plus six bits per
// continuation byte. C3 A9 becomes (3 << 6) | 0x29 = 233 and passes; C2 85 becomes 133, a control
// code, and is refused. Empty text counts as printable, so type_text tests for it separately.
bool is_printable(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t code = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) {
            code = lead & 0x07;
            length = 4;
        } else if (lead >= 0xE0) {
            code = lead & 0x0F;
            length = 3;
        } else if (lead >= 0xC0) {
            code = lead & 0x1F;
            length = 2;
        }
        // The second bound keeps a sequence cut off at the end of the text from being read past
        // it.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (code < 32 || (code >= 127 && code <= 159)) return false;
        i += length;
    }
    return true;
}

bool handle_key_down(Vornix& view, const KeyEvent& event) {
    const bool handled =
        view.search_mode ? search_mode_key(view, event) : list_mode_key(view, event);
    if (handled) request_redraw(view);
    return handled;
}

std::vector<std::size_t> listed_item_indices(std::span<const ListRow> rows) {
    std::vector<std::size_t> indices;
    indices.reserve(rows.size());
    for (const ListRow& row : rows) {
        if (const auto* item = std::get_if<ItemRow>(&row)) indices.push_back(item->index);
    }
    return indices;
}

// Steps through the listed items, not through item indices, so hidden items are skipped: with 4, 7
// and 9 listed and the cursor at 7, down goes to 9. At either end the cursor stays where it is.
void move_cursor(Vornix& view, int step) {
    const std::vector<std::size_t> listed = listed_item_indices(view.list_rows);
    if (listed.empty()) return;
    std::size_t pos = 0;
    if (view.cursor) {
        for (std::size_t p = 0; p < listed.size(); ++p) {
            if (listed[p] == *view.cursor) {
                pos = p;
                break;
            }
        }
    }
    if (step < 0) {
        pos = pos == 0 ? 0 : pos - 1;
    } else if (step > 0) {
        pos = std::min(pos + 1, listed.size() - 1);
    }
    const std::size_t index = listed[pos];
    view.cursor = index;

    // Scrolling needs the row number, which differs from the position among items because headers
    // take rows too: in header, 4, 7 the item 7 is row 2.
    std::size_t row = 0;
    for (std::size_t r = 0; r < view.list_rows.size(); ++r) {
        const auto* item = std::get_if<ItemRow>(&view.list_rows[r]);
        if (item != nullptr && item->index == index) {
            row = r;
            break;
        }
    }
    // Moving up to the first item of a group scrolls to its header, which would otherwise stay
    // hidden above the item.
    if (step < 0 && row > 0 && std::holds_alternative<GroupHeader>(view.list_rows[row - 1])) {
        --row;
    }
    view.shell->scroll_to_row(view.result_scroll, row);
}

void check_all_listed(Vornix& view) {
    const KeptPaths kept(view.settings.keep);
    for (const std::size_t index : listed_item_indices(view.list_rows)) {
        if (index >= view.items.size()) continue;
        ViewItem& item = view.items[index];
        // Assigning the result, rather than only setting true, is what unchecks kept items that
        // were checked before.
        item.checked = !kept.covers(item);
    }
}

}  // namespace vornix

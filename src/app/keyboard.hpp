#pragma once
// The main view's key handler: in search mode keys edit the query, the highlighted suggestion
// and the chips; in list mode they move the cursor and act on the cursor item. "cmd-q" is
// bound by the toolkit and never reaches here. Main thread.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/main_view.hpp"

namespace vornix {

struct Modifiers {
    bool control = false;
    bool command = false;
    bool shift = false;
    bool option = false;
    bool function = false;
};

struct KeyEvent {
    std::string key;                  // "up", "enter", "space", "a", ...
    std::optional<std::string> text;  // what typing the key inserts, if anything; "" is none
    Modifiers modifiers;
};

// The one modifier the keys look at: control or command.
inline bool command_held(const Modifiers& modifiers) {
    return modifiers.control || modifiers.command;
}

// Every code point at least 32 and none from 127 to 159; the text is valid UTF-8.
bool is_printable(std::string_view text);

// Handles the key and redraws, except for keys that do nothing. Returns whether it handled it.
bool handle_key_down(Vornix& view, const KeyEvent& event);

// Moves the cursor one listed item up (-1) or down (+1) and scrolls the result list to it.
void move_cursor(Vornix& view, int step);

// The item indices of the item rows, in row order.
std::vector<std::size_t> listed_item_indices(std::span<const ListRow> rows);

// cmd-A: checks every listed item except the kept ones, which end unchecked.
void check_all_listed(Vornix& view);

}  // namespace vornix

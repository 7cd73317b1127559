#pragma once
// Changing the filter chips and search mode from the mouse and the keyboard. A captured index
// that no longer names a chip or a suggestion changes no chip. Main thread.

#include <cstddef>
#include <vector>

#include "app/main_view.hpp"

namespace vornix {

// Takes the suggestion's chip in place of the edited one, or after the last; empties the
// query and the highlight and scrolls the suggestions to the top; leaves search mode when
// `close` or when a chip was edited. Does not redraw.
void accept_suggestion(Vornix& view, std::size_t suggestion, bool close);

// Removes and returns the chip at `index`, which must name one.
FilterChip remove_chip(std::vector<FilterChip>& chips, std::size_t index);

// Removes the view's chip at `index` (which must name one) and keeps the edit on the chip it
// named: an earlier chip's removal moves it down one, the edited chip's removal ends it.
void remove_view_chip(Vornix& view, std::size_t index);
// Removes every chip, which ends any edit.
void remove_all_chips(Vornix& view);

// The handlers below redraw.
void apply_suggestion_at(Vornix& view, std::size_t suggestion);
void remove_chip_at(Vornix& view, std::size_t index);
void edit_chip_at(Vornix& view, std::size_t index);
void clear_filters(Vornix& view);
void clear_filter_chips(Vornix& view);
void close_search(Vornix& view);
void remove_edited_chip(Vornix& view, std::size_t index);
// A click on the search box.
void toggle_search(Vornix& view);

}  // namespace vornix

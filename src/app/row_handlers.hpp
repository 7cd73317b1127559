#pragma once
// The mouse handlers of the result list, the detail pane and the window. Each acts on what its
// element captured when it was drawn: an index that no longer names an item changes nothing.
// Stopping an event from reaching the element below (the row checkbox, the filter editor's
// panel) is the toolkit's part. Main thread.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "app/main_view.hpp"
#include "view/widget_looks.hpp"

namespace vornix {

// A group checkbox as drawn: none, some or all of its listed items checked.
CheckboxState group_tri_state(const Vornix& view, std::span<const std::size_t> indices);

// Checks the group's items (unchecks them when all were checked); kept items end unchecked.
void toggle_group_at(Vornix& view, std::span<const std::size_t> indices, CheckboxState drawn);

// Moves the cursor to the row; flips its check when it already was the cursor or on a double
// click (`click_count` 2).
void click_row_at(Vornix& view, std::size_t index, unsigned click_count);

// The row's checkbox: flips the item and moves the cursor to it.
void toggle_row_at(Vornix& view, std::size_t index);

// The detail pane's "a-sel".
void toggle_cursor_item(Vornix& view, std::size_t index);

// Keeps the item's project folder, or un-keeps every kept path the item lies under; saves the
// settings, drops the preview and unchecks every kept item. Nothing for a stale index.
void toggle_keep(Vornix& view, std::size_t index);
// The same without the redraw; false for a stale index.
bool change_keep(Vornix& view, std::size_t index);
void keep_cursor_item(Vornix& view, std::size_t index);

// No redraw.
void reveal_cursor_item(Vornix& view, const Path& path);

// A press on the dimmed area behind the filter editor closes it without applying the text.
void on_mouse_down(Vornix& view);

// No redraw.
void on_focus(Vornix& view);
void on_title_bar_double_click(Vornix& view, unsigned click_count);
void open_link(Vornix& view, const std::string& address);

}  // namespace vornix

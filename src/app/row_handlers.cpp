/*
 * Turns clicks in the result list, the detail pane and the window into changes of the items'
 * checks, the cursor and the keep list. Handlers that touch an item check its index against the
 * current size first, since a new scan may have emptied view.items after the row was drawn.
 * toggle_keep leaves the work to change_keep and redraws only if that reports a change. Calls that
 * just pass something to the shell leave the view as it is.
 */
#include "app/row_handlers.hpp"

#include <algorithm>

#include "view/kept_paths.hpp"

namespace vornix {

namespace {

void flip(Vornix& view, std::size_t index) {
    if (index < view.items.size()) view.items[index].checked = !view.items[index].checked;
}

}  // namespace

CheckboxState group_tri_state(const Vornix& view, std::span<const std::size_t> indices) {
    std::size_t checked = 0;
    std::size_t present = 0;
    for (const std::size_t index : indices) {
        if (index >= view.items.size()) continue;
        // Stale indices stay out of both counts: of three indices with one past the end, two
        // checked items make 2 of 2.
        ++present;
        if (view.items[index].checked) ++checked;
    }
    return checkbox_state(checked, present);
}

void toggle_group_at(Vornix& view, std::span<const std::size_t> indices, CheckboxState drawn) {
    // Decided from the state the user saw, once for the whole group: partly checked turns to
    // checked, fully checked to unchecked.
    const bool checked = drawn != CheckboxState::Checked;
    const KeptPaths kept(view.settings.keep);
    for (const std::size_t index : indices) {
        if (index >= view.items.size()) continue;
        ViewItem& item = view.items[index];
        item.checked = checked && !kept.covers(item);
    }
    request_redraw(view);
}

void click_row_at(Vornix& view, std::size_t index, unsigned click_count) {
    // Compared before the cursor moves, or every click would flip. With the cursor on row 3, a
    // single click on row 5 only moves it; the next click there flips the item.
    if (view.cursor == index || click_count == 2) flip(view, index);
    view.cursor = index;
    request_redraw(view);
}

void toggle_row_at(Vornix& view, std::size_t index) {
    flip(view, index);
    view.cursor = index;
    request_redraw(view);
}

void toggle_cursor_item(Vornix& view, std::size_t index) {
    flip(view, index);
    request_redraw(view);
}

void toggle_keep(Vornix& view, std::size_t index) {
    if (change_keep(view, index)) request_redraw(view);
}

bool change_keep(Vornix& view, std::size_t index) {
    if (index >= view.items.size()) return false;
    const Path path = view.items[index].item.path;
    std::vector<Path>& keep = view.settings.keep;
    const auto covers = [&](const Path& kept) { return path_starts_with(path, kept); };
    if (std::any_of(keep.begin(), keep.end(), covers)) {
        // All covering entries go together: with /w and /w/app both kept, removing just one would
        // still keep /w/app/build.
        std::erase_if(keep, covers);
    } else {
        keep.push_back(parent_folder(path));
    }
    save_settings_and_drop_preview(view);
    // Built from the list as it now stands. Un-keeping checks nothing again; it only lifts the
    // cover.
    const KeptPaths kept(keep);
    for (ViewItem& item : view.items) {
        if (kept.covers(item)) item.checked = false;
    }
    return true;
}

void keep_cursor_item(Vornix& view, std::size_t index) {
    toggle_keep(view, index);
}

void reveal_cursor_item(Vornix& view, const Path& path) {
    view.shell->reveal_path(path);
}

void on_mouse_down(Vornix& view) {
    view.search_mode = false;
    view.editing_chip.reset();
    view.query.clear();
    view.shell->focus(view.focus_handle);
    request_redraw(view);
}

void on_focus(Vornix& view) {
    view.shell->focus(view.focus_handle);
}

void on_title_bar_double_click(Vornix& view, unsigned click_count) {
    if (click_count == 2) view.shell->perform_title_bar_double_click();
}

void open_link(Vornix& view, const std::string& address) {
    view.shell->open_url(address);
}

}  // namespace vornix

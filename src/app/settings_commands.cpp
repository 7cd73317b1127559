/*
 * Carries out the settings page's changes and the scan buttons. Changes of the stored settings
 * pass through saved, which writes them before it asks for a redraw, while flags of the view are
 * set directly. Folder choices take two steps: pick_then opens the picker and returns, and the
 * later answer goes to scan_picked_folder or add_picked_folder.
 */
#include "app/settings_commands.hpp"

#include <algorithm>

#include "app/scan_control.hpp"

namespace vornix {

namespace {

void saved(Vornix& view) {
    save_settings_and_drop_preview(view);
    request_redraw(view);
}

// Runs the change before it returns, so a lambda may hold references to its caller's arguments.
template <class Change>
void change_settings(Vornix& view, Change change) {
    change(view.settings);
    saved(view);
}

// The answer comes after this function has returned, when the view may be gone. The callback
// therefore holds view.self and must lock it first, and on_pick is a plain function pointer that
// captures nothing.
void pick_then(Vornix& view, void (*on_pick)(Vornix&, const std::vector<Path>&)) {
    view.shell->pick_folders(FOLDER_PICKER, [ref = view.self, on_pick](PickerAnswer answer) {
        if (!answer) return;
        if (const std::shared_ptr<Vornix> strong = ref.lock()) on_pick(*strong, *answer);
    });
}

// Removes entry `index` of a path list of the settings and saves; an index that no longer names
// an entry only redraws.
void remove_settings_path(Vornix& view, std::vector<Path>& paths, std::size_t index) {
    // The list may have become shorter since the button was drawn, and erasing at or past the end
    // is undefined behaviour.
    if (index >= paths.size()) {
        request_redraw(view);
        return;
    }
    paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(index));
    saved(view);
}

}  // namespace

void on_category_switch(Vornix& view, CategorySwitch category) {
    change_settings(view, [category](Settings& s) { flip_category(s, category); });
}

void on_theme_option(Vornix& view, const std::string& mode) {
    change_settings(view, [&mode](Settings& s) { s.mode = mode; });
}

void on_days_option(Vornix& view, std::uint64_t days) {
    // Auto-clean reads this as the least number of idle days an item needs.
    change_settings(view, [days](Settings& s) { s.days = days; });
}

void set_auto_clean_trash(Vornix& view) {
    change_settings(view, [](Settings& s) { s.permanent = false; });
}

void set_auto_clean_permanent(Vornix& view) {
    change_settings(view, [](Settings& s) { s.permanent = true; });
}

void remove_auto_clean_folder(Vornix& view, std::size_t index) {
    remove_settings_path(view, view.settings.folders, index);
}

void remove_kept_path(Vornix& view, std::size_t index) {
    remove_settings_path(view, view.settings.keep, index);
}

void toggle_check_updates(Vornix& view) {
    change_settings(view, [](Settings& s) { s.check_updates = !s.check_updates; });
}

void on_drive_switch(Vornix& view, std::size_t index) {
    // Only the flag changes: a running scan goes on with its roots, and the next drive scan reads
    // the switch.
    if (index < view.drive_enabled.size()) view.drive_enabled[index] = !view.drive_enabled[index];
    request_redraw(view);
}

void set_manual_target_trash(Vornix& view) {
    // Separate from settings.permanent, which auto-clean passes on when it clears; this choice
    // lives in the view alone.
    view.clear_permanent = false;
    request_redraw(view);
}

void set_manual_target_permanent(Vornix& view) {
    view.clear_permanent = true;
    request_redraw(view);
}

void toggle_settings_page(Vornix& view) {
    view.settings_open = !view.settings_open;
    request_redraw(view);
}

void scan_all_drives(Vornix& view) {
    scan_selected_drives(view);
}

void choose_folder_to_scan(Vornix& view) {
    pick_then(view, scan_picked_folder);
}

void choose_folder_from_intro(Vornix& view) {
    pick_then(view, scan_picked_folder);
}

void choose_folder_after_empty(Vornix& view) {
    pick_then(view, scan_picked_folder);
}

void add_auto_clean_folder(Vornix& view) {
    pick_then(view, add_picked_folder);
}

void scan_picked_folder(Vornix& view, const std::vector<Path>& folders) {
    // Goes through start_scan, so a scan still running is abandoned and its results are cleared.
    start_scan(view, folders, false);
}

void add_picked_folder(Vornix& view, const std::vector<Path>& folders) {
    std::vector<Path>& listed = view.settings.folders;
    for (const Path& folder : folders) {
        // Searches the list as it grows, so a folder that appears twice in one answer is added
        // once.
        const bool known = std::any_of(listed.begin(), listed.end(),
                                       [&](const Path& p) { return paths_equal(p, folder); });
        if (!known) listed.push_back(folder);
    }
    // Saved once after the loop, even when every folder was already listed.
    saved(view);
}

}  // namespace vornix

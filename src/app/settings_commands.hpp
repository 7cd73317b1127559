#pragma once
// The settings page's handlers and the scan buttons. A change of the Settings is saved at once
// and drops the cached preview; flags of the view (drive switches, manual clear target, the
// settings page) are not saved. Every handler here redraws, except the folder pickers, whose
// answers arrive later. Main thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/main_view.hpp"
#include "view/settings_options.hpp"

namespace vornix {

void on_category_switch(Vornix& view, CategorySwitch category);
void on_theme_option(Vornix& view, const std::string& mode);
void on_days_option(Vornix& view, std::uint64_t days);
void set_auto_clean_trash(Vornix& view);
void set_auto_clean_permanent(Vornix& view);
void remove_auto_clean_folder(Vornix& view, std::size_t index);
void remove_kept_path(Vornix& view, std::size_t index);
void toggle_check_updates(Vornix& view);

void on_drive_switch(Vornix& view, std::size_t index);
void set_manual_target_trash(Vornix& view);
void set_manual_target_permanent(Vornix& view);
void toggle_settings_page(Vornix& view);

void scan_all_drives(Vornix& view);

// What every folder picker asks for: folders only, several at once, confirmed with "Choose".
inline const FolderPickerRequest FOLDER_PICKER{};

// Open the picker; a confirmed choice is scanned (without the global worker) or added to the
// auto-clean folders when the answer comes and the view still exists.
void choose_folder_to_scan(Vornix& view);
void choose_folder_from_intro(Vornix& view);
void choose_folder_after_empty(Vornix& view);
void add_auto_clean_folder(Vornix& view);

void scan_picked_folder(Vornix& view, const std::vector<Path>& folders);
// Appends each folder not yet listed (compared as paths), then saves and redraws.
void add_picked_folder(Vornix& view, const std::vector<Path>& folders);

}  // namespace vornix

#pragma once
// Everything the settings page shows in one frame, decided from the main view's fields: the
// toolkit lays it out and binds each element's click by its id. Pure; main thread in practice.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/path.hpp"
#include "scanner/drives.hpp"
#include "scanner/scan_item.hpp"
#include "store/history.hpp"
#include "store/settings.hpp"
#include "view/settings_about.hpp"
#include "view/settings_auto_clean.hpp"
#include "view/settings_history.hpp"
#include "view/update_state.hpp"

namespace vornix {

// What the page reads of the main view; borrowed for the call.
struct SettingsPageInputs {
    const Settings& settings;
    bool dark = false;
    std::span<const Drive> drives;
    const std::vector<bool>& drive_enabled;
    const std::optional<std::string>& operation_label;
    bool scanning = false;
    bool clear_permanent = false;
    const std::optional<bool>& agent_installed;
    const std::optional<std::string>& auto_clean_busy;
    const std::optional<std::vector<ScanItem>>& preview;
    const std::optional<std::string>& preview_error;
    std::span<const Run> history;
    const UpdateState& update_state;
    bool runs_from_bundle = false;
    const std::optional<Path>& home;
};

// One of several texts side by side of which the current one is selected.
struct ChoiceView {
    std::string id;  // "mode-light", "days-30", "m-trash", ...
    std::string label;
    bool selected = false;
    bool operator==(const ChoiceView&) const = default;
};

// A settings row whose control is a switch: a drive or an auto-clean category.
struct SwitchRowView {
    std::string id;  // "vol-{index}" or "c-deps", ...
    std::string label;
    std::string description;
    bool on = false;
    bool operator==(const SwitchRowView&) const = default;
};

struct SettingsPage {
    std::vector<ChoiceView> theme_options;
    std::vector<SwitchRowView> drives;  // in drive list order
    bool choose_folder_enabled = false;
    std::vector<ChoiceView> manual_targets;

    bool auto_clean_on = false;
    std::string master_text;  // green while on
    std::vector<ChoiceView> day_options;
    std::vector<SwitchRowView> categories;
    std::vector<ChoiceView> auto_clean_targets;
    std::string look_in;
    std::vector<std::string> folders;  // shown with "~"
    std::vector<std::string> kept;     // shown with "~"; empty shows nothing_kept_text(names)
    std::string preview_text;
    bool preview_failed = false;  // the text says why the preview could not run
    bool auto_clean_buttons_enabled = false;
    std::vector<PreviewLine> preview_lines;
    std::optional<std::string> preview_more;

    std::vector<HistoryLine> history;  // empty shows NO_RUNS_TEXT
    std::string version;
    UpdateRow update;
    bool check_updates = false;
};

SettingsPage settings_page(const SettingsPageInputs& in);

}  // namespace vornix

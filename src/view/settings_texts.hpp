#pragma once
// The settings page's fixed texts, top to bottom: the title, the section headings and
// captions, the labels and descriptions of the rows, and the labels of their buttons. What
// changes with the state is the page's (settings_page.hpp). Constants; any thread.

#include <string_view>

namespace vornix {

struct SettingsTexts {
    std::string_view title = "Settings";

    std::string_view appearance = "Appearance";
    std::string_view theme = "Theme";
    std::string_view theme_description = "Catppuccin Latte and Mocha";

    std::string_view drives = "Drives";
    std::string_view scan_one_folder = "Scan one folder";
    std::string_view scan_one_folder_description = "Instead of whole drives";
    std::string_view choose_folder = "Choose folder\u2026";

    std::string_view clearing = "Clearing";
    std::string_view send_cleared_to = "Send cleared items to";
    std::string_view send_cleared_to_description = "Applies to the Clear button";

    std::string_view auto_clean = "Auto-clean";
    std::string_view clean_automatically = "Clean automatically";
    std::string_view rules = "Rules";
    std::string_view unused_for = "Clear items unused for";
    std::string_view unused_for_description = "Counted from the last change to the project itself";
    std::string_view send_to = "Send to";
    std::string_view send_to_description =
        "Folders marked \u201Ccheck before clearing\u201D are never auto-cleared";
    std::string_view where = "Where";
    std::string_view look_in = "Look in";
    std::string_view add_folder = "Add folder\u2026";
    std::string_view remove = "Remove";  // beside each folder and kept path
    std::string_view never_clean = "Never clean";
    std::string_view preview_caption = "Preview";
    std::string_view rules_match = "What your rules match right now";
    std::string_view preview = "Preview";
    std::string_view run_now = "Run now";
    std::string_view background = "How it runs in the background";
    std::string_view history = "History";

    std::string_view about = "About";
    std::string_view updates = "Updates";
    std::string_view check_automatically = "Check automatically";
    std::string_view check_automatically_description = "Look for a new version when Vornix opens.";
};

inline constexpr SettingsTexts SETTINGS_TEXTS{};

}  // namespace vornix

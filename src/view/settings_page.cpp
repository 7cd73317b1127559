/*
 * Builds the whole settings page as plain values, section by section: appearance, drives and
 * clearing, auto-clean, history, about. The section functions decide the texts and states, and
 * settings_page adds the element ids. Texts are copied into the page, so it does not point into
 * the borrowed inputs.
 */
#include "view/settings_page.hpp"

#include "view/settings_drives.hpp"
#include "view/settings_options.hpp"

namespace vornix {

namespace {

// Both entries come from one flag, so exactly one is selected. The prefix keeps the ids of the two
// uses apart: "m" gives "m-trash", "a" gives "a-trash".
std::vector<ChoiceView> target_choices(std::string_view prefix, bool permanent) {
    return {{std::string(prefix) + "-trash", "Trash", !permanent},
            {std::string(prefix) + "-perm", "Permanent", permanent}};
}

}  // namespace

SettingsPage settings_page(const SettingsPageInputs& in) {
    const Settings& s = in.settings;
    SettingsPage page;

    for (const ThemeOption& option : THEME_OPTIONS) {
        page.theme_options.push_back({"mode-" + std::string(option.mode), std::string(option.label),
                                      theme_option_selected(option, in.dark)});
    }
    page.drives.reserve(in.drives.size());
    // The position serves as the id and also picks the switch state, so drive_enabled must follow
    // the order of the drives.
    for (std::size_t i = 0; i < in.drives.size(); ++i) {
        page.drives.push_back({"vol-" + std::to_string(i), drive_row_label(in.drives[i]),
                               drive_row_description(in.drives[i]),
                               drive_switch_on(in.drive_enabled, i)});
    }
    page.choose_folder_enabled = choose_folder_enabled(in.operation_label, in.scanning);
    // The manual target comes from the main view's flag and the auto-clean target below from the
    // settings, so the two can differ.
    page.manual_targets = target_choices("m", in.clear_permanent);

    page.auto_clean_on = auto_clean_on(in.agent_installed, s);
    // Uses the state just stored, so the sentence and the switch agree; auto_clean_on has to be
    // set first.
    page.master_text = master_switch_text(in.auto_clean_busy, page.auto_clean_on);
    for (const DaysOption& option : AUTO_CLEAN_DAY_OPTIONS) {
        page.day_options.push_back({"days-" + std::to_string(option.days),
                                    std::string(option.label),
                                    days_option_selected(option, s.days)});
    }
    for (const CategorySwitchRow& row : CATEGORY_SWITCH_ROWS) {
        page.categories.push_back({std::string(row.id), std::string(row.label),
                                   std::string(row.description), category_on(s, row.category)});
    }
    page.auto_clean_targets = target_choices("a", s.permanent);
    page.look_in = look_in_text(s);
    page.folders = settings_path_lines(in.home, s.folders);
    page.kept = settings_path_lines(in.home, s.keep);
    page.preview_text = preview_text(in.auto_clean_busy, in.preview, in.preview_error);
    page.preview_failed = preview_failed(in.auto_clean_busy, in.preview_error);
    page.auto_clean_buttons_enabled = auto_clean_buttons_enabled(in.auto_clean_busy);
    // Depends on the preview alone: the lines are filled even while preview_text shows a job's
    // label or an error. Without a preview they stay empty.
    if (in.preview) {
        page.preview_lines = preview_lines(*in.preview);
        page.preview_more = preview_more_text(in.preview->size());
    }

    page.history = history_lines(in.history);
    page.version = version_label();
    page.update = update_row(in.update_state, in.runs_from_bundle);
    page.check_updates = s.check_updates;
    return page;
}

}  // namespace vornix

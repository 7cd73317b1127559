/*
 * Checks the texts, switch states and choices of the settings page without opening a window. The
 * earlier tests call the small functions behind one section at a time, with plain values for
 * drives, runs, update states and busy labels. The test of settings_page then passes a whole set
 * of such values at once and checks that they reach the right rows. Optional arguments carry
 * meaning throughout: an empty one stands for no answer yet, no operation running or no preview
 * taken, which differs from false or an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update/build_options.hpp"
#include "view/settings_about.hpp"
#include "view/settings_auto_clean.hpp"
#include "view/settings_drives.hpp"
#include "view/settings_history.hpp"
#include "view/settings_options.hpp"
#include "view/settings_page.hpp"
#include "view/settings_texts.hpp"
#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::scan_item;

// The flag says whether the dark theme is in effect, so the choice follows what is shown. The
// checks also pin the order of THEME_OPTIONS, light first, which the indexes rely on.
TEST(SettingsOptions, SelectionFollowsTheEffectiveThemeAndTheExactDays) {
    EXPECT_TRUE(theme_option_selected(THEME_OPTIONS[1], true));
    EXPECT_FALSE(theme_option_selected(THEME_OPTIONS[0], true));
    EXPECT_TRUE(theme_option_selected(THEME_OPTIONS[0], false));
    EXPECT_EQ(THEME_OPTIONS[0].mode, "light");
    EXPECT_EQ(THEME_OPTIONS[1].mode, "dark");

    // Joins the labels of all selected options, so two options selected at once would show up as a
    // longer string and fail.
    const auto selected = [](std::uint64_t days) {
        std::string labels;
        for (const DaysOption& option : AUTO_CLEAN_DAY_OPTIONS) {
            if (days_option_selected(option, days)) labels += std::string(option.label) + ";";
        }
        return labels;
    };
    EXPECT_EQ(selected(7), "1 week;");
    EXPECT_EQ(selected(30), "1 month;");
    EXPECT_EQ(selected(90), "3 months;");
    // A value between two options selects neither: 45 is not rounded to 30 or 90.
    EXPECT_EQ(selected(45), "");
    EXPECT_EQ(selected(0), "");
}

TEST(SettingsOptions, EachCategorySwitchFlipsOnlyItsOwnSetting) {
    for (const CategorySwitchRow& row : CATEGORY_SWITCH_ROWS) {
        Settings settings;
        // The second flip must bring back this whole copy, so a flip that also changed another
        // setting for good would be noticed. The starting state is read from the defaults, because
        // not all switches start on.
        const Settings before = settings;
        const bool was_on = category_on(settings, row.category);
        flip_category(settings, row.category);
        EXPECT_EQ(category_on(settings, row.category), !was_on) << row.id;
        flip_category(settings, row.category);
        EXPECT_EQ(settings, before) << row.id;
    }
    Settings settings;
    // One flip turns installers on, so they start off, while the other three categories start on
    // and must stay so.
    flip_installers(settings);
    EXPECT_TRUE(settings.installers);
    EXPECT_TRUE(settings.deps && settings.builds && settings.caches);
    EXPECT_EQ(CATEGORY_SWITCH_ROWS[3].id, "c-inst");
    EXPECT_EQ(CATEGORY_SWITCH_ROWS[3].category, CategorySwitch::Installers);
}

TEST(SettingsOptions, CaptionsAreFullyUpperCased) {
    EXPECT_EQ(caption_text("How it runs in the background"), "HOW IT RUNS IN THE BACKGROUND");
    EXPECT_EQ(caption_text("Never clean"), "NEVER CLEAN");
    // The sharp s becomes two letters, so the result can have more letters than the input and a
    // letter-for-letter replacement would not do.
    EXPECT_EQ(caption_text("straße"), "STRASSE");
}

TEST(SettingsDrives, RowsNameTheMountThenTheDrive) {
    // The two numbers are the total and then the free bytes, while the text names the free part
    // first. Units step by 1024: 1536 / 1024 = 1.50 KB.
    Drive root{"/", "Local disk", 500ull << 30, 1536, false};
    EXPECT_EQ(drive_row_label(root), "/ Local disk");
    EXPECT_EQ(drive_row_description(root), "1.50 KB free of 500.00 GB");
    // The byte FF is not valid UTF-8, and a mount path may hold any such byte. The label shows the
    // replacement character U+FFFD for it, written below as its three bytes. A size of 0 must
    // still give a readable text.
    Drive fallback{"/media/\xFFstick", "External", 0, 0, true};
    EXPECT_EQ(drive_row_label(fallback), "/media/\xEF\xBF\xBDstick External");
    EXPECT_EQ(drive_row_description(fallback), "0 B free of 0 B · external");

    // The list of switches may be shorter than the list of drives. Index 2 lies past its end and
    // counts as on, so a drive without an entry starts enabled.
    const std::vector<bool> enabled = {true, false};
    EXPECT_TRUE(drive_switch_on(enabled, 0));
    EXPECT_FALSE(drive_switch_on(enabled, 1));
    EXPECT_TRUE(drive_switch_on(enabled, 2));
    EXPECT_TRUE(drive_switch_on({}, 0));

    // Either a running operation or a scan is enough to disable the button; it needs an empty
    // label and no scan.
    EXPECT_TRUE(choose_folder_enabled(std::nullopt, false));
    EXPECT_FALSE(choose_folder_enabled(std::nullopt, true));
    EXPECT_FALSE(choose_folder_enabled(std::string("Clearing 2 items…"), false));
}

TEST(SettingsAutoClean, TheSwitchFollowsTheAgentOnceItAnswers) {
    Settings on;
    on.enabled = true;
    const Settings off;
    // Until the agent's state is known the stored setting decides. Once it is known it wins in
    // both directions, even where the setting says the opposite.
    EXPECT_TRUE(auto_clean_on(std::nullopt, on));
    EXPECT_FALSE(auto_clean_on(std::nullopt, off));
    EXPECT_FALSE(auto_clean_on(false, on));
    EXPECT_TRUE(auto_clean_on(true, off));
}

TEST(SettingsAutoClean, SwitchAndPreviewTextsByBusyLabel) {
    const std::string on_text =
        "On. Runs every day at 12:00 in the background, even with Vornix closed.";
    const std::string off_text = "Off. Turn it on to clear unused folders on a schedule.";
    const std::string idle_preview = "Nothing is removed by a preview";
    struct Case {
        std::optional<std::string> busy;
        bool on;
        std::string master;
        std::string preview;
    };
    // One busy label serves two rows. The turning labels replace the master text and leave the
    // preview alone; scanning and cleaning do the reverse. The master text otherwise depends on
    // the on flag, which still holds the old state while the switch is turning.
    const Case cases[] = {
        {std::nullopt, false, off_text, idle_preview},
        {std::nullopt, true, on_text, idle_preview},
        {"Turning on…", false, "Turning on…", idle_preview},
        {"Turning off…", true, "Turning off…", idle_preview},
        {"Scanning…", true, on_text, "Scanning…"},
        {"Cleaning…", false, off_text, "Cleaning…"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(master_switch_text(c.busy, c.on), c.master) << c.busy.value_or("-");
        EXPECT_EQ(preview_text(c.busy, std::nullopt, std::nullopt), c.preview)
            << c.busy.value_or("-");
        // The buttons are disabled by any label, whichever of the two rows displays it.
        EXPECT_EQ(auto_clean_buttons_enabled(c.busy), !c.busy.has_value());
    }
}

TEST(SettingsAutoClean, APreviewThatCouldNotRunSaysSoInsteadOfNothingFound) {
    const std::optional<std::string> error = std::string("Couldn't start the preview: no threads");
    EXPECT_EQ(preview_text(std::nullopt, std::nullopt, error),
              "Couldn't start the preview: no threads");
    EXPECT_TRUE(preview_failed(std::nullopt, error));
    EXPECT_FALSE(preview_failed(std::nullopt, std::nullopt));
    // A new preview running replaces the old failure; the switch's label does not.
    EXPECT_EQ(preview_text(std::string("Scanning…"), std::nullopt, error), "Scanning…");
    EXPECT_FALSE(preview_failed(std::string("Scanning…"), error));
    EXPECT_TRUE(preview_failed(std::string("Turning on…"), error));
    // An empty list is a finished preview that found nothing, so it gets a count. No list at all
    // gives the idle text instead.
    EXPECT_EQ(preview_text(std::nullopt, std::vector<ScanItem>{}, std::nullopt), "0 items · 0 B");
    EXPECT_FALSE(preview_failed(std::nullopt, std::nullopt));
}

TEST(SettingsAutoClean, PreviewSumsEverythingAndListsEight) {
    EXPECT_EQ(preview_text(std::nullopt, std::vector<ScanItem>{}, std::nullopt), "0 items · 0 B");
    EXPECT_TRUE(preview_lines({}).empty());

    std::vector<ScanItem> items;
    // Nine items are one more than the lines shown. The total still covers all of them, 9 × 1024
    // bytes = 9.00 KB, so the sum must not be taken from the shortened list.
    for (int i = 0; i < 9; ++i) {
        items.push_back(scan_item({.path = "/code/app" + std::to_string(i) + "/node_modules",
                                   .size = 1024,
                                   .idle_days = 40}));
    }
    EXPECT_EQ(preview_text(std::nullopt, items, std::nullopt), "9 items · 9.00 KB");
    EXPECT_EQ(preview_text(std::string("Turning on…"), items, std::nullopt), "9 items · 9.00 KB");
    const std::vector<PreviewLine> lines = preview_lines(items);
    ASSERT_EQ(lines.size(), 8u);
    // The first column is the folder that holds the item, app7, and the second is the item's own
    // name.
    EXPECT_EQ(lines[7], (PreviewLine{"app7", "node_modules", "idle 40 days", "1.00 KB"}));
    // Takes the full number of items, not the number left over: 9 - 8 = 1. Counts of eight or
    // fewer give no text, so 0 must not end up as a difference below zero.
    EXPECT_EQ(preview_more_text(9), "and 1 more");
    EXPECT_EQ(preview_more_text(8), std::nullopt);
    EXPECT_EQ(preview_more_text(0), std::nullopt);

    // An installer has no project folder to name, so its file name moves to the first column and
    // the second stays empty. No idle days are set here, which leaves the third empty too.
    const ScanItem installer =
        scan_item({.path = "/h/Downloads/Tool.dmg", .category = Category::Installer, .size = 5});
    EXPECT_EQ(preview_lines(std::vector<ScanItem>{installer}).front(),
              (PreviewLine{"Tool.dmg", "", "", "5 B"}));
}

TEST(SettingsAutoClean, WhereAndNeverCleanTexts) {
    Settings settings;
    // An empty folder list means no restriction, so it reads as all drives and not as 0 folders.
    EXPECT_EQ(look_in_text(settings), "Every drive, including external ones");
    settings.folders = {"/h/code", "/data"};
    EXPECT_EQ(look_in_text(settings), "2 chosen folders");
    // The home folder is shortened to a tilde where a path lies under it. With no known home, as
    // in the next check, the paths are shown unchanged.
    EXPECT_EQ(settings_path_lines(std::string("/h"), settings.folders),
              (std::vector<std::string>{"~/code", "/data"}));
    EXPECT_EQ(settings_path_lines(std::nullopt, settings.folders),
              (std::vector<std::string>{"/h/code", "/data"}));
    EXPECT_EQ(nothing_kept_text(MAC_NAMES),
              "Nothing protected yet. Pick an item in the list and press ⌘ K to keep its project.");
    EXPECT_EQ(
        nothing_kept_text(LINUX_NAMES),
        "Nothing protected yet. Pick an item in the list and press Ctrl+K to keep its project.");
}

TEST(SettingsHistory, DatesAreUtcWithTheSecondsCut) {
    struct Case {
        std::uint64_t at;
        std::string text;
    };
    // Seconds are dropped, not rounded: 09:05:59 stays 09:05. The year 2000 has a Feb 29 because
    // it divides by 400, and 2100 has none. The last value is the largest 64-bit number: it
    // doesn't fit a signed 64-bit count of seconds, and its year doesn't fit 32 bits, so the date
    // arithmetic must not narrow either.
    const Case cases[] = {
        {0, "Jan 1, 1970 · 00:00 UTC"},
        {1709197559, "Feb 29, 2024 · 09:05 UTC"},  // 09:05:59
        {951782400, "Feb 29, 2000 · 00:00 UTC"},
        {951868800, "Mar 1, 2000 · 00:00 UTC"},
        {4107542399, "Feb 28, 2100 · 23:59 UTC"},
        {4107542400, "Mar 1, 2100 · 00:00 UTC"},  // 2100 is no leap year
        {1735689599, "Dec 31, 2024 · 23:59 UTC"},
        {1735689600, "Jan 1, 2025 · 00:00 UTC"},
        {253402300799, "Dec 31, 9999 · 23:59 UTC"},
        {18446744073709551615ull, "Nov 9, 584554051223 · 07:00 UTC"},
    };
    for (const Case& c : cases) {
        vornix::Run run;
        run.at = c.at;
        EXPECT_EQ(run_date_text(run), c.text) << c.at;
    }
}

TEST(SettingsHistory, LinesShowCountsFailuresOrTheNote) {
    // The runs not filled in below keep their default values and serve to make the list long
    // enough to compare with HISTORY_ROWS_SHOWN.
    std::vector<vornix::Run> runs(30);
    // 3650722202 / 2^30 is just over 3.4, hence 3.40 GB. With no failures the line ends after the
    // size, while the second run's 2 failures add a part.
    runs[0] = vornix::Run{0, true, 12, 3650722202, 0, std::nullopt};
    runs[1] = vornix::Run{86400, false, 3, 2048, 2, std::nullopt};
    runs[2] = vornix::Run{0, true, 0, 0, 0, std::string("Couldn't scan: no drives")};
    const std::vector<HistoryLine> lines = history_lines(runs);
    ASSERT_EQ(lines.size(), HISTORY_ROWS_SHOWN);
    EXPECT_EQ(lines[0],
              (HistoryLine{"Jan 1, 1970 · 00:00 UTC · scheduled", "12 items · 3.40 GB", false}));
    EXPECT_EQ(lines[1],
              (HistoryLine{"Jan 2, 1970 · 00:00 UTC · manual", "3 items · 2.00 KB · 2 failed"}));
    // A note takes the place of the counts, so a run that couldn't scan does not read as 0 items,
    // and it sets the flag at the end.
    EXPECT_EQ(lines[2], (HistoryLine{"Jan 1, 1970 · 00:00 UTC · scheduled",
                                     "Couldn't scan: no drives", true}));
    EXPECT_TRUE(history_lines({}).empty());
}

TEST(SettingsAbout, UpdateRowByState) {
    const UpdateInfo info{"0.2.0", "https://example.com/u.zip", "ab"};
    const UpdateButton check_for{"about-check", "Check for updates", false, UpdateAction::Check};
    const UpdateButton check_again{"about-check", "Check again", false, UpdateAction::Check};
    const UpdateButton try_again{"about-check", "Try again", false, UpdateAction::Check};
    // Both of these buttons carry the same id and the same Install action. Just the label differs,
    // depending on whether the program runs from a bundle.
    const UpdateButton install{"about-update", "Update and restart", true, UpdateAction::Install};
    const UpdateButton download{"about-update", "Download", true, UpdateAction::Install};
    struct Case {
        UpdateState state;
        bool from_bundle;
        UpdateRow row;
    };
    // While checking or installing there is no button, so neither can be started a second time
    // from this row. A failure shows its own message as the description and offers another check.
    const Case cases[] = {
        {Idle{}, true, {"Updates are signed and checked before they're installed.", check_for}},
        {Checking{}, true, {"Checking…", std::nullopt}},
        {UpToDate{}, false, {"You have the latest version.", check_again}},
        {Available{info}, true, {"Version 0.2.0 is available.", install}},
        {Available{info}, false, {"Version 0.2.0 is available.", download}},
        {Installing{"0.2.0"}, true, {"Installing 0.2.0…", std::nullopt}},
        {Failed{"The update information is damaged."},
         false,
         {"The update information is damaged.", try_again}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(update_row(c.state, c.from_bundle), c.row) << c.row.description;
    }
}

TEST(SettingsAbout, VersionAndLinks) {
    EXPECT_EQ(version_label(), "Vornix 0.1.2");
    // The order of the links is part of the check, since they are read by position.
    const auto links = about_links();
    EXPECT_EQ(links[0].id, "about-site");
    EXPECT_EQ(links[0].label, "Website");
    EXPECT_EQ(links[0].address, PRODUCT_SITE_URL);
    EXPECT_EQ(links[1].id, "about-help");
    EXPECT_EQ(links[1].label, "Support");
    EXPECT_TRUE(links[1].address.starts_with("mailto:"));
    EXPECT_EQ(links[2].id, "about-privacy");
    EXPECT_EQ(links[2].label, "Privacy");
    EXPECT_EQ(links[2].address, PRIVACY_URL);
}

TEST(SettingsTexts, TheFixedTextsOfThePageTopToBottom) {
    const SettingsTexts& t = SETTINGS_TEXTS;
    // Holds a second copy of the wording, so a changed text fails here until both places agree.
    // The comparison is exact: the ellipsis is a single character and the quotes are curly, so
    // three dots or straight quotes would not match.
    const struct {
        std::string_view shown;
        std::string_view designed;
    } cases[] = {
        {t.title, "Settings"},
        {t.appearance, "Appearance"},
        {t.theme, "Theme"},
        {t.theme_description, "Catppuccin Latte and Mocha"},
        {t.drives, "Drives"},
        {t.scan_one_folder, "Scan one folder"},
        {t.scan_one_folder_description, "Instead of whole drives"},
        {t.choose_folder, "Choose folder…"},
        {t.clearing, "Clearing"},
        {t.send_cleared_to, "Send cleared items to"},
        {t.send_cleared_to_description, "Applies to the Clear button"},
        {t.auto_clean, "Auto-clean"},
        {t.clean_automatically, "Clean automatically"},
        {t.rules, "Rules"},
        {t.unused_for, "Clear items unused for"},
        {t.unused_for_description, "Counted from the last change to the project itself"},
        {t.send_to, "Send to"},
        {t.send_to_description, "Folders marked “check before clearing” are never auto-cleared"},
        {t.where, "Where"},
        {t.look_in, "Look in"},
        {t.add_folder, "Add folder…"},
        {t.remove, "Remove"},
        {t.never_clean, "Never clean"},
        {t.preview_caption, "Preview"},
        {t.rules_match, "What your rules match right now"},
        {t.preview, "Preview"},
        {t.run_now, "Run now"},
        {t.background, "How it runs in the background"},
        {t.history, "History"},
        {t.about, "About"},
        {t.updates, "Updates"},
        {t.check_automatically, "Check automatically"},
        {t.check_automatically_description, "Look for a new version when Vornix opens."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.designed);
}

TEST(SettingsPageView, GathersEveryRowWithItsIdAndState) {
    Settings settings;
    settings.days = 90;
    settings.builds = false;
    settings.permanent = true;
    settings.folders = {"/h/code"};
    settings.check_updates = false;
    const std::vector<Drive> drives = {{"/", "Local disk", 2048, 1024, false},
                                       {"/media/usb", "Stick", 0, 0, true}};
    // One entry for two drives: the first is switched off and the second, having no entry, comes
    // out as on.
    const std::vector<bool> drive_enabled = {false};  // behind the drive list
    const std::optional<std::string> no_label;
    // The stored enabled setting is left at its default, off, so the page's switch can be on just
    // because of this answer.
    const std::optional<bool> agent = true;
    const std::optional<std::string> busy = std::string("Scanning…");
    const std::optional<std::vector<ScanItem>> preview;
    const std::optional<std::string> preview_error;
    const std::vector<vornix::Run> history = {vornix::Run{60, false, 1, 1, 0, std::nullopt}};
    const UpdateState update = Available{{"0.3.0", "u", "s"}};
    const std::optional<Path> home = std::string("/h");
    // Designated initializers must follow the order in which the fields are declared, so
    // reordering the struct's fields means reordering them here.
    const SettingsPage page = settings_page({.settings = settings,
                                             .dark = true,
                                             .drives = drives,
                                             .drive_enabled = drive_enabled,
                                             .operation_label = no_label,
                                             .scanning = true,
                                             .clear_permanent = false,
                                             .agent_installed = agent,
                                             .auto_clean_busy = busy,
                                             .preview = preview,
                                             .preview_error = preview_error,
                                             .history = history,
                                             .update_state = update,
                                             .runs_from_bundle = false,
                                             .home = home});

    EXPECT_EQ(page.theme_options, (std::vector<ChoiceView>{{"mode-light", "Light", false},
                                                           {"mode-dark", "Dark", true}}));
    EXPECT_EQ(page.drives, (std::vector<SwitchRowView>{
                               {"vol-0", "/ Local disk", "1.00 KB free of 2.00 KB", false},
                               {"vol-1", "/media/usb Stick", "0 B free of 0 B · external", true}}));
    // No operation label is set, so it is the running scan that disables the button.
    EXPECT_FALSE(page.choose_folder_enabled);
    // The Clear button and auto-clean keep separate targets: clear_permanent is false and selects
    // Trash here, while settings.permanent is true and selects Permanent for auto-clean below.
    EXPECT_EQ(page.manual_targets, (std::vector<ChoiceView>{{"m-trash", "Trash", true},
                                                            {"m-perm", "Permanent", false}}));
    EXPECT_TRUE(page.auto_clean_on);
    // The busy label is about scanning, so this row keeps its usual text and the label appears as
    // the preview text instead.
    EXPECT_EQ(page.master_text,
              "On. Runs every day at 12:00 in the background, even with Vornix closed.");
    EXPECT_EQ(page.day_options, (std::vector<ChoiceView>{{"days-7", "1 week", false},
                                                         {"days-30", "1 month", false},
                                                         {"days-90", "3 months", true}}));
    // Stops the test on a wrong count, before the rows are read by index.
    ASSERT_EQ(page.categories.size(), 4u);
    EXPECT_EQ(page.categories[1],
              (SwitchRowView{"c-builds", "Build output",
                             "target, build, .next, DerivedData, bin and obj", false}));
    EXPECT_TRUE(page.categories[0].on);
    EXPECT_EQ(page.auto_clean_targets, (std::vector<ChoiceView>{{"a-trash", "Trash", false},
                                                                {"a-perm", "Permanent", true}}));
    EXPECT_EQ(page.look_in, "1 chosen folders");
    EXPECT_EQ(page.folders, std::vector<std::string>{"~/code"});
    EXPECT_TRUE(page.kept.empty());
    EXPECT_EQ(page.preview_text, "Scanning…");
    EXPECT_FALSE(page.auto_clean_buttons_enabled);
    // No preview has been taken, so there are neither lines nor a remainder text, though one is
    // running.
    EXPECT_TRUE(page.preview_lines.empty());
    EXPECT_EQ(page.preview_more, std::nullopt);
    ASSERT_EQ(page.history.size(), 1u);
    // The run's time of 60 seconds is one minute past midnight on the first day.
    EXPECT_EQ(page.history[0].label, "Jan 1, 1970 · 00:01 UTC · manual");
    EXPECT_EQ(page.version, "Vornix 0.1.2");
    // An available update comes with a button, which this access relies on; running outside a
    // bundle makes it Download.
    EXPECT_EQ(page.update.button->label, "Download");
    EXPECT_FALSE(page.check_updates);
}

}  // namespace
}  // namespace vornix

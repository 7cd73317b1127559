/*
 * Checks which body the main window shows and the texts inside it. A few flags choose between
 * settings, list, empty result and introduction, and the footer follows the same choice. Smaller
 * functions produce the scanned folder's tail, the duration and the placeholder, and the
 * empty-result sentence and view are assembled from such pieces. The functions take plain values
 * and return plain values, so the expected texts are compared whole nearly everywhere.
 */
#include "view/main_layout_view.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vornix {
namespace {

using std::chrono::nanoseconds;

TEST(MainBody, FirstConditionThatHoldsChoosesTheBody) {
    // The rows show the priority: open settings win over everything, then a running scan or
    // existing items give the list, then a finished scan gives the empty result, and the
    // introduction is what remains. The footer appears with the list area alone.
    const struct {
        BodyInputs inputs;
        MainBody body;
        bool footer;
    } cases[] = {
        {{}, MainBody::Intro, false},
        {{.has_last_scan_duration = true}, MainBody::EmptyResult, false},
        {{.scanning = true}, MainBody::ListArea, true},
        {{.has_items = true, .has_last_scan_duration = true}, MainBody::ListArea, true},
        {{.settings_open = true, .scanning = true}, MainBody::Settings, false},
        {{.settings_open = true, .has_items = true}, MainBody::Settings, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(main_body(c.inputs), c.body);
        EXPECT_EQ(shows_selection_footer(c.inputs), c.footer);
    }
}

TEST(MainBody, FilterEditorOnlyInSearchModeWithTheSettingsPageClosed) {
    // The first argument is search mode, the second whether settings are open. An open settings
    // page hides the editor even while search mode is on.
    EXPECT_TRUE(shows_filter_editor(true, false));
    EXPECT_FALSE(shows_filter_editor(true, true));
    EXPECT_FALSE(shows_filter_editor(false, false));
}

TEST(ScanningFolderTail, LastSixtyScalarValuesWithoutAMark) {
    // One hundred letters are cut to the last sixty, so the leading part is lost and no ellipsis
    // marks the cut. Text of exactly sixty is returned whole.
    const std::string hundred = std::string(40, 'a') + std::string(60, 'b');
    EXPECT_EQ(scanning_folder_tail(hundred), std::string(60, 'b'));
    EXPECT_EQ(scanning_folder_tail("/short/path"), "/short/path");
    EXPECT_EQ(scanning_folder_tail(""), "");
    EXPECT_EQ(scanning_folder_tail(std::string(60, 'x')), std::string(60, 'x'));

    // Counted in scalar values, never cutting a sequence: 61 two-byte and four-byte letters.
    std::string wide = "\xC3\xA9";                            // é
    for (int i = 0; i < 60; ++i) wide += "\xF0\x9F\x93\x81";  // 📁
    // The input has 61 scalar values in 2 + 60 * 4 = 242 bytes. Dropping the first removes two
    // bytes, leaving 240; a limit counted in bytes would keep just 15 of the folders.
    std::string expected;
    for (int i = 0; i < 60; ++i) expected += "\xF0\x9F\x93\x81";
    EXPECT_EQ(scanning_folder_tail(wide), expected);
}

TEST(ListPlaceholder, ScanningThenChipsThenNothing) {
    // The slash and 99 letters make 100 characters, so the placeholder applies the sixty-character
    // tail as well.
    const std::string folder = "/" + std::string(99, 'd');
    EXPECT_EQ(list_placeholder_text(true, folder, true), "Looking in " + std::string(60, 'd'));
    EXPECT_EQ(list_placeholder_text(true, "", false), "Looking in ");
    // Once the scan has stopped the folder is ignored, and the last argument, whether there are
    // chips, chooses between the two sentences.
    EXPECT_EQ(list_placeholder_text(false, folder, true), "Nothing matches these filters.");
    EXPECT_EQ(list_placeholder_text(false, folder, false), "Nothing to clear here.");
}

TEST(ScanDurationText, OneDecimalOfThirtyTwoBitSeconds) {
    // The leading space and "in" belong to the result, so a sentence can append it directly, or
    // append nothing when there is no duration.
    EXPECT_EQ(scan_duration_text(nanoseconds{12'340'000'000}), " in 12.3s");
    EXPECT_EQ(scan_duration_text(nanoseconds{0}), " in 0.0s");
    // 1.05 is just below in single precision and just above in double precision.
    EXPECT_EQ(scan_duration_text(nanoseconds{1'050'000'000}), " in 1.0s");
    // Whole seconds past 2^24 lose their last digit in a float.
    EXPECT_EQ(scan_duration_text(nanoseconds{16'777'217'000'000'000}), " in 16777216.0s");
}

TEST(EmptyResultSentence, DrivesSwitchedOnOrTheChosenFolder) {
    const std::string tail =
        " and found no dependencies, build output, caches or old installers. Try another drive "
        "or folder, or scan again after your next build.";
    const nanoseconds took{12'340'000'000};
    EXPECT_EQ(empty_result_sentence(true, 3, took), "Vornix checked 3 drives in 12.3s" + tail);
    // Just one drive takes the singular; zero takes the plural.
    EXPECT_EQ(empty_result_sentence(true, 1, took), "Vornix checked 1 drive in 12.3s" + tail);
    EXPECT_EQ(empty_result_sentence(true, 0, took), "Vornix checked 0 drives in 12.3s" + tail);
    // With the first argument false, the count of 3 is not mentioned.
    EXPECT_EQ(empty_result_sentence(false, 3, took),
              "Vornix checked the folder you chose in 12.3s" + tail);
    EXPECT_EQ(empty_result_sentence(false, 3, std::nullopt),
              "Vornix checked the folder you chose" + tail);
}

TEST(EmptyResultSentence, CountsTheSwitchesAsTheyAreNow) {
    // No switches at all counts as zero drives, which the sentence above can still word.
    EXPECT_EQ(count_switched_on({}), 0u);
    EXPECT_EQ(count_switched_on({true, false, true}), 2u);
}

TEST(CentredBodies, IntroAndEmptyResultTextsIdsAndButtons) {
    const CentredBodyView intro = intro_view(false);
    EXPECT_EQ(intro.heading, "Find what your builds left behind");
    EXPECT_EQ(intro.sentence,
              "Vornix looks for node_modules, target, build output, caches and old installers on "
              "every drive. Nothing is removed until you say so.");
    EXPECT_EQ(intro.scan_id, "w-scan");
    EXPECT_EQ(intro.folder_id, "w-folder");
    EXPECT_EQ(intro.scan_label, "Scan all drives");
    EXPECT_EQ(intro.folder_label, "Choose a folder\u2026");
    EXPECT_TRUE(intro.buttons_enabled);
    // The hint is a list of parts in drawing order, with keys marked as badges, so order and kind
    // both count in the comparison.
    const std::vector<HintPart> hint = {{HintPart::Kind::Text, "Then type to filter, or use"},
                                        {HintPart::Kind::Badge, "\u2191"},
                                        {HintPart::Kind::Badge, "\u2193"},
                                        {HintPart::Kind::Text, "and"},
                                        {HintPart::Kind::Badge, "Space"}};
    EXPECT_EQ(intro.hint, hint);
    // The argument says whether a clear is running. While it is, neither a scan nor a folder
    // choice can be started.
    EXPECT_FALSE(intro_view(true).buttons_enabled);

    const CentredBodyView empty = empty_result_view(
        {.all_drives = true, .drives_on = 2, .last_scan_duration = nanoseconds{500'000'000}});
    EXPECT_EQ(empty.heading, "Nothing to clean up");
    // The first 33 characters reach just past the duration, enough to show that the drive count
    // and time were passed on. The full sentence is checked above.
    EXPECT_EQ(empty.sentence.substr(0, 33), "Vornix checked 2 drives in 0.5s a");
    // The ids differ from those of the introduction, so the same two buttons can be told apart by
    // the body they belong to.
    EXPECT_EQ(empty.scan_id, "e-scan");
    EXPECT_EQ(empty.folder_id, "e-folder");
    EXPECT_TRUE(empty.buttons_enabled);
    const std::vector<HintPart> empty_hint = {
        {HintPart::Kind::Text, "Turn drives on or off in Settings."}};
    EXPECT_EQ(empty.hint, empty_hint);
    // A clear still running when a scan finds nothing leaves both buttons disabled.
    EXPECT_FALSE(empty_result_view({.clear_running = true}).buttons_enabled);
}

}  // namespace
}  // namespace vornix

/*
 * Checks that the functions gathering inputs for the view builders read the right fields of the
 * main view. They accept a view of any type with the expected field names, so a plain struct can
 * be filled in by hand here. The first test walks the update state through several alternatives
 * and checks phase and version. The second sets many fields at once and follows them into the
 * body, header, footer and banner.
 */
#include "view/main_view_inputs.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "view_fixtures.hpp"

namespace vornix {
namespace {

// The fields of the main view that the inputs read, shaped as the main view holds them.
struct Offered {
    // The version lies one level down, so the functions must read info.version here but version
    // directly for an update being installed.
    struct {
        std::string version;
    } info;
};
struct InstallingVersion {
    std::string version;
};
// Three alternatives of the variant share this type, so their position is the one thing that tells
// them apart.
struct Nothing {};
using StandInUpdateState =
    std::variant<Nothing, Nothing, Nothing, Offered, InstallingVersion, std::string>;

// Field names and types must match what the input functions read, or the tests do not compile. The
// defaults describe a view where nothing has happened yet.
struct StandInView {
    std::string query;
    std::vector<FilterChip> chips;
    std::optional<std::size_t> editing_chip;
    std::vector<FilterSuggestion> suggestions;
    bool search_mode = false;
    std::vector<ListRow> list_rows;
    std::vector<Drive> drives;
    std::vector<bool> drive_enabled;
    std::vector<ViewItem> items;
    std::optional<std::size_t> cursor;
    bool scanning = false;
    bool all_drives = true;
    std::uint64_t folders_scanned = 0;
    std::string current_folder;
    std::optional<std::chrono::nanoseconds> last_scan_duration;
    std::optional<std::string> operation_label;
    std::optional<std::string> status;
    bool status_is_error = false;
    std::optional<Path> home;
    struct {
        std::vector<Path> keep;
    } settings;
    StandInUpdateState update_state;
    bool update_banner_dismissed = false;
    bool runs_from_bundle = false;
    bool settings_open = false;
    bool clear_permanent = false;
};

TEST(MainViewInputs, UpdatePhaseAndVersionFollowTheVariant) {
    StandInView view;
    // A variant made without a value holds its first alternative, which maps to Idle.
    EXPECT_EQ(update_banner_inputs(view, "0.1.2").phase, UpdatePhase::Idle);

    // Alternatives are set by index because the phase depends on position: 3 is Available, 4
    // Installing and 5 Failed.
    view.update_state.emplace<3>(Offered{{"0.2.0"}});
    view.update_banner_dismissed = true;
    view.runs_from_bundle = true;
    UpdateBannerInputs inputs = update_banner_inputs(view, "0.1.2");
    EXPECT_EQ(inputs.phase, UpdatePhase::Available);
    EXPECT_EQ(inputs.version, "0.2.0");
    EXPECT_TRUE(inputs.dismissed);
    EXPECT_TRUE(inputs.runs_from_bundle);
    EXPECT_EQ(inputs.current_version, "0.1.2");

    view.update_state.emplace<4>(InstallingVersion{"0.3.0"});
    inputs = update_banner_inputs(view, "0.1.2");
    EXPECT_EQ(inputs.phase, UpdatePhase::Installing);
    EXPECT_EQ(inputs.version, "0.3.0");

    // The string in this alternative is an error message, so the version has to be empty and must
    // not pick it up.
    view.update_state.emplace<5>("Couldn't install the update.");
    inputs = update_banner_inputs(view, "0.1.2");
    EXPECT_EQ(inputs.phase, UpdatePhase::Failed);
    EXPECT_EQ(inputs.version, "");
}

TEST(MainViewInputs, FlagsComeFromTheRightFields) {
    StandInView view;
    view.items = testing::view_items({{.path = "/p/a/node_modules", .size = 1536}});
    view.items[0].checked = true;
    // The drives vector stays empty, so the expected count of two can come from these switches
    // alone.
    view.drive_enabled = {true, false, true};
    view.last_scan_duration = std::chrono::seconds{2};
    // There is no separate flag for a running clear: a label being present is what makes
    // clear_running true below, and the footer button shows the same label.
    view.operation_label = "Clearing 1 items\u2026";
    view.status = "done";
    view.search_mode = true;
    view.settings_open = true;

    const BodyInputs body = body_inputs(view);
    EXPECT_TRUE(body.settings_open);
    EXPECT_TRUE(body.has_items);
    EXPECT_TRUE(body.has_last_scan_duration);

    const EmptyResultInputs empty = empty_result_inputs(view);
    EXPECT_EQ(empty.drives_on, 2u);
    EXPECT_TRUE(empty.clear_running);

    EXPECT_TRUE(header_bar_inputs(view).clear_running);
    EXPECT_EQ(selection_footer_view(selection_footer_inputs(view)).button_label,
              "Clearing 1 items\u2026");
    // The banner is optional and is read through on the next line, so the test must stop here if
    // it is absent.
    ASSERT_TRUE(status_banner_of(view));
    EXPECT_EQ(status_banner_of(view)->text, "done");
    // The view has items, yet the text speaks of nothing to clear: the placeholder looks at
    // scanning, folder and chips, not at the items.
    EXPECT_EQ(list_placeholder_of(view), "Nothing to clear here.");
}

}  // namespace
}  // namespace vornix

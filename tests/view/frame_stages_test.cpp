/*
 * Runs whole frames without a memo and checks what they write: palette, list rows, cursor,
 * suggestions and highlight. In search mode the result must equal what rebuild_list_rows and
 * build_filter_suggestions give when called separately with the same inputs. Outside search mode
 * the suggestions change only when no scan is running, and then become the list the editor opens
 * with.
 */
#include "view/frame_stages.hpp"

#include <gtest/gtest.h>

#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::opening_suggestions;
using testing::view_items;

// Holds what a frame writes, so a test can set the state left by an earlier frame, run one and
// look at the result. The frame works on these fields directly, and values it has no reason to
// change stay as they were.
struct Frame {
    bool dark = false;
    std::vector<ListRow> rows{};
    std::optional<std::size_t> cursor{};
    std::vector<FilterSuggestion> suggestions{};
    std::optional<std::size_t> highlighted{};

    Palette run(const FrameInputs& inputs) {
        return run_view_frame_stages(inputs, {dark, rows, cursor, suggestions, highlighted});
    }
};

// Puts count and bytes beside the filter's wording, so a difference in either shows up in the
// comparison.
std::vector<std::string> texts(const std::vector<FilterSuggestion>& suggestions) {
    std::vector<std::string> out;
    for (const FilterSuggestion& s : suggestions) {
        out.push_back(criteria_text(s.chip) + " " + std::to_string(s.count) + " " +
                      std::to_string(s.bytes));
    }
    return out;
}

// One find for each of the four sections, which gives eight list rows: each section adds one row
// besides its find.
const std::vector<ViewItem> ITEMS = view_items({
    {.path = "/p/shop/node_modules", .size = 90, .idle_days = 40, .suggested = true},
    {.path = "/Volumes/Data/web/target", .category = Category::Build, .label = "Rust", .size = 80},
    {.path = "/p/web/node_modules", .size = 70, .idle_days = 2, .review = true},
    {.path = "/h/.npm", .category = Category::Global, .label = "npm", .size = 60},
});

TEST(RunViewFrameStages, WritesWhatEachStageWritesAlone) {
    std::vector<Drive> drives(2);
    drives[0].mount = "/";
    drives[1].mount = "/Volumes/Data";
    const std::vector<FilterChip> chip_lists[] = {{},
                                                  {ByText{"web"}},
                                                  {ByLanguage{"Rust"}, ByText{"e"}},
                                                  {BySection{ResultGroup::Suggested}}};
    for (const auto& chips : chip_lists) {
        // Index 0 is also tried with the empty chip list, where it points past the end and means
        // no edit.
        for (const std::optional<std::size_t> editing :
             {std::optional<std::size_t>{}, std::optional<std::size_t>{0}}) {
            // Nothing typed, plain text, and text that parses as a size.
            for (const std::string query : {"", "we", "1gb"}) {
                Frame frame;
                // The old highlight is an input to the stage, so the separate call below has to
                // start from the same 9; with another start the two could end on different rows.
                frame.highlighted = 9;
                frame.run({.mode = "dark",
                           .appearance = WindowAppearance::Light,
                           .items = ITEMS,
                           .chips = chips,
                           .search_mode = true,
                           .query = query,
                           .editing_chip = editing,
                           .drives = drives});

                // The expected values, built step by step. The cursor starts unset here, as it
                // does in the frame.
                std::vector<ListRow> rows;
                std::optional<std::size_t> cursor;
                rebuild_list_rows(ITEMS, chips, rows, cursor);
                std::vector<FilterSuggestion> suggestions;
                std::optional<std::size_t> highlighted = 9;
                build_filter_suggestions({.query = query,
                                          .chips = chips,
                                          .editing_chip = editing,
                                          .items = ITEMS,
                                          .drives = drives},
                                         suggestions, highlighted);
                // The chosen mode "dark" wins over the light window.
                EXPECT_TRUE(frame.dark);
                EXPECT_EQ(frame.rows, rows);
                EXPECT_EQ(frame.cursor, cursor);
                EXPECT_EQ(texts(frame.suggestions), texts(suggestions)) << query;
                EXPECT_EQ(frame.highlighted, highlighted);
            }
        }
    }
}

// A frame made from nothing sees a list that has just settled, unless a scan is running.
TEST(RunViewFrameStages, OutsideSearchModeOnlyASettledListWritesTheSuggestionsTheEditorOpensWith) {
    for (const bool scanning : {true, false}) {
        Frame frame;
        // A leftover entry that no item could produce, so it is plain whether the frame rewrote
        // the list or left it alone.
        frame.suggestions = {FilterSuggestion{ByText{"old"}, 1, 2}};
        frame.cursor = 3;
        const Palette palette = frame.run({.mode = "system",
                                           .appearance = WindowAppearance::VibrantLight,
                                           .items = ITEMS,
                                           .chips = {},
                                           .search_mode = false,
                                           .query = "ignored",
                                           .editing_chip = std::nullopt,
                                           .drives = {},
                                           .scanning = scanning});
        // The expected palette is asked for by the name "light" under a dark window. A match shows
        // that "system" followed the vibrant light window and got the ordinary light palette.
        bool dark = true;
        EXPECT_EQ(palette, theme_palette("light", WindowAppearance::Dark, dark));
        EXPECT_FALSE(frame.dark);
        // Row 3 exists among the eight rows, so the cursor stays there.
        EXPECT_EQ(frame.cursor, 3u);
        EXPECT_EQ(frame.rows.size(), 8u);  // one item in each group
        EXPECT_FALSE(frame.highlighted.has_value());
        if (scanning) {
            // During a scan the old list survives unchanged, with its count of 1 and 2 bytes.
            EXPECT_EQ(texts(frame.suggestions), (std::vector<std::string>{"\u201Cold\u201D 1 2"}));
            continue;
        }
        // Built from the items alone: the typed "ignored" plays no part outside search mode.
        const std::vector<FilterSuggestion> opening = opening_suggestions(ITEMS);
        ASSERT_FALSE(opening.empty());
        EXPECT_EQ(texts(frame.suggestions), texts(opening));
    }
}

}  // namespace
}  // namespace vornix

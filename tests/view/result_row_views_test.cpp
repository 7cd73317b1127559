/*
 * Tests how list rows become the views to be drawn: headers with a count, a size and a three-state
 * checkbox, and item rows with their texts, cursor and kept mark. Most tests let rebuild_list_rows
 * fill the rows and the cursor from the items, then ask result_row_view for a row; a few write the
 * rows by hand to reach stale or missing indices. A row number counts headers too, while ItemRow
 * and the cursor hold positions in the item list, so the two must not be mixed up.
 */
#include "view/result_row_views.hpp"

#include <gtest/gtest.h>

#include "common/unicode_text.hpp"
#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::view_items;

// Owns the data that a view is made from. inputs() gathers the members as they are at the time of
// the call, so a test that changes an item or the rows calls it again.
struct Fixture {
    std::vector<ViewItem> items;
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    std::vector<Path> keep;

    ResultRowInputs inputs() const { return {rows, items, cursor, keep}; }
};

// Gives five items in one group, so row 0 is the only header and the sizes add up to 15. Each item
// has its own project, a to e, for project chips to choose from. At most five flags may be passed,
// since they are written by index without a check.
Fixture five_suggested(std::initializer_list<bool> checked) {
    Fixture f;
    f.items = view_items({{.path = "/p/a/node_modules", .size = 5, .suggested = true},
                          {.path = "/p/b/node_modules", .size = 4, .suggested = true},
                          {.path = "/p/c/node_modules", .size = 3, .suggested = true},
                          {.path = "/p/d/node_modules", .size = 2, .suggested = true},
                          {.path = "/p/e/node_modules", .size = 1, .suggested = true}});
    std::size_t i = 0;
    for (const bool c : checked) f.items[i++].checked = c;
    rebuild_list_rows(f.items, {}, f.rows, f.cursor);
    return f;
}

TEST(GroupHeaderRow, CheckboxStateFromTheListedItemsOnly) {
    const struct {
        std::initializer_list<bool> checked;
        CheckboxState state;
    } cases[] = {
        {{false, false, false, false, false}, CheckboxState::Unchecked},
        {{true, false, true, false, false}, CheckboxState::Partial},
        {{true, true, true, true, true}, CheckboxState::Checked},
    };
    for (const auto& c : cases) {
        const Fixture f = five_suggested(c.checked);
        // std::get throws if the row gives the other kind of view, so this also checks that row 0
        // is a header.
        const auto view = std::get<GroupHeaderView>(result_row_view(f.inputs(), 0));
        EXPECT_EQ(view.check, c.state);
        EXPECT_EQ(view.count_text, "5 items");
        EXPECT_EQ(view.size, "15 B");
    }

    // Checked items that the chips hide do not count: only d and e are listed.
    Fixture f = five_suggested({true, true, false, true, false});
    const std::vector<FilterChip> chips = {ByProject{"d"}, ByProject{"e"}};
    rebuild_list_rows(f.items, chips, f.rows, f.cursor);
    auto view = std::get<GroupHeaderView>(result_row_view(f.inputs(), 0));
    // Of the two listed items only d is checked, hence Partial. The checked a and b are hidden and
    // must not count.
    EXPECT_EQ(view.check, CheckboxState::Partial);
    EXPECT_EQ(view.count_text, "2 items");
    // The rows are not rebuilt here: the checkbox is worked out from the items at each call. With
    // d unchecked no listed item is checked, although a and b still are.
    f.items[3].checked = false;
    view = std::get<GroupHeaderView>(result_row_view(f.inputs(), 0));
    EXPECT_EQ(view.check, CheckboxState::Unchecked);
}

// One item for each of the four groups gives a header and an item in turn, so the headers stand at
// the even rows 0, 2, 4 and 6.
TEST(GroupHeaderRow, NameColourAndBarByGroup) {
    const auto items = view_items({
        {.path = "/p/a/node_modules", .size = 50, .suggested = true},
        {.path = "/p/b/vendor", .label = "PHP", .size = 40, .review = true},
        {.path = "/p/c/target", .category = Category::Build, .label = "Rust", .size = 30},
        {.path = "/h/.npm", .category = Category::Global, .label = "npm", .size = 20},
    });
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    rebuild_list_rows(items, {}, rows, cursor);
    ASSERT_EQ(rows.size(), 8u);
    const ResultRowInputs inputs{rows, items, cursor, {}};

    const struct {
        std::size_t row;
        ResultGroup group;
        PaletteSlot name_colour;
        SlotTint bar;
    } cases[] = {
        {0, ResultGroup::Suggested, PaletteSlot::Green, {PaletteSlot::Green, 0.1f}},
        {2, ResultGroup::CheckBeforeClearing, PaletteSlot::Yellow, {PaletteSlot::Yellow, 0.1f}},
        {4, ResultGroup::ActiveProjects, PaletteSlot::TextMuted, {PaletteSlot::Hover, 1.0f}},
        {6, ResultGroup::CachesAndInstallers, PaletteSlot::TextMuted, {PaletteSlot::Hover, 1.0f}},
    };
    for (const auto& c : cases) {
        const auto view = std::get<GroupHeaderView>(result_row_view(inputs, c.row));
        EXPECT_EQ(view.row, c.row);
        EXPECT_EQ(view.group, c.group);
        // GROUP_NAMES is indexed by the enum value, so its order must follow ResultGroup. The
        // literal after the loop pins one name without going through that table.
        EXPECT_EQ(view.name, unicode_upper(GROUP_NAMES[static_cast<std::size_t>(c.group)]));
        EXPECT_EQ(view.name_colour, c.name_colour);
        EXPECT_EQ(view.bar, c.bar);
        EXPECT_EQ(view.count_text, "1 item");
    }
    EXPECT_EQ(std::get<GroupHeaderView>(result_row_view(inputs, 2)).name, "CHECK BEFORE CLEARING");
}

// The two suggested items are listed first, so the rows are header, item 0, item 2, header, item
// 1. The installer, second in the list of items, is therefore read at row 4.
TEST(ItemRow, TextsCursorAndCheck) {
    auto items = view_items({
        {.path = "/w/shop/node_modules", .size = 1536, .idle_days = 45, .suggested = true},
        {.path = "/h/Downloads/Tool.dmg",
         .category = Category::Installer,
         .label = "Installer",
         .size = 1023},
        {.path = "/h/Library/Caches/pip",
         .category = Category::Global,
         .label = "pip",
         .size = 1,
         .suggested = true},
    });
    items[0].checked = true;
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    rebuild_list_rows(items, {}, rows, cursor);
    ASSERT_EQ(cursor, 0u);
    const ResultRowInputs inputs{rows, items, cursor, {}};

    const auto first = std::get<ItemRowView>(result_row_view(inputs, 1));
    EXPECT_EQ(first.index, 0u);
    EXPECT_TRUE(first.is_cursor);
    EXPECT_EQ(first.check, CheckboxState::Checked);
    EXPECT_EQ(first.project, "shop");
    EXPECT_EQ(first.name, "node_modules");
    EXPECT_EQ(first.idle, "idle 45 days");
    // 1536 is one and a half times 1024. The installer's 1023 is one byte short of the first unit
    // and stays in bytes.
    EXPECT_EQ(first.size, "1.50 KB");
    EXPECT_FALSE(first.kept);

    // The suggested cache is listed second; its own name is the project and it has no age.
    const auto cache = std::get<ItemRowView>(result_row_view(inputs, 2));
    EXPECT_EQ(cache.index, 2u);
    EXPECT_FALSE(cache.is_cursor);
    EXPECT_EQ(cache.check, CheckboxState::Unchecked);
    EXPECT_EQ(cache.project, "pip");
    EXPECT_EQ(cache.name, "");
    EXPECT_EQ(cache.idle, "");

    const auto installer = std::get<ItemRowView>(result_row_view(inputs, 4));
    EXPECT_EQ(installer.project, "Tool.dmg");
    EXPECT_EQ(installer.name, "");
    EXPECT_EQ(installer.size, "1023 B");
}

// item_row_view takes an item index, not a row number, so the rows can be left empty here.
TEST(ItemRow, KeptWhenEqualToOrBelowAKeptPathComponentWise) {
    const auto items = view_items({{.path = "/w/app"},
                                   {.path = "/w/app/node_modules"},
                                   {.path = "/w/apple/node_modules"},
                                   {.path = "/x/app/node_modules"}});
    // The slash at the end must make no difference. "/w/apple" starts with the text "/w/app" but
    // is another folder, so it is not kept.
    const std::vector<Path> keep = {"/v", "/w/app/"};
    const ResultRowInputs inputs{{}, items, std::nullopt, keep};
    EXPECT_TRUE(item_row_view(inputs, 0).kept);
    EXPECT_TRUE(item_row_view(inputs, 1).kept);
    EXPECT_EQ(item_row_view(inputs, 1).kept_text, "\u00B7 kept");
    EXPECT_EQ(item_row_view(inputs, 2).kept_text, "");
    EXPECT_FALSE(item_row_view(inputs, 2).kept);
    EXPECT_FALSE(item_row_view(inputs, 3).kept);
}

// The rows after a header belong to it up to the next header or the end: rows 1 and 2 for the
// header at 0, and row 4 for the one at 3. Position 5 is past the end and gives an empty range,
// not an error.
TEST(GroupItemRows, StopsAtTheNextHeader) {
    const std::vector<ListRow> rows = {GroupHeader{ResultGroup::Suggested, 2, 3}, ItemRow{0},
                                       ItemRow{1}, GroupHeader{ResultGroup::ActiveProjects, 1, 1},
                                       ItemRow{2}};
    EXPECT_EQ(group_item_rows(rows, 0).size(), 2u);
    EXPECT_EQ(group_item_rows(rows, 3).size(), 1u);
    EXPECT_EQ(group_item_rows(rows, 5).size(), 0u);
}

// Row 2 names item 7 although there is one item, and row 3 does not exist. The first still gives
// an item view and the second a header view, both with empty texts, so a caller can draw either
// without a check of its own.
TEST(ResultRowView, IndicesThatNameNothingGiveEmptyViews) {
    const auto items = view_items({{.path = "/p/a/node_modules", .size = 5}});
    const std::vector<ListRow> rows = {GroupHeader{ResultGroup::ActiveProjects, 2, 5}, ItemRow{0},
                                       ItemRow{7}};
    const ResultRowInputs inputs{rows, items, std::nullopt, {}};
    EXPECT_EQ(std::get<ItemRowView>(result_row_view(inputs, 2)).project, "");
    EXPECT_EQ(std::get<GroupHeaderView>(result_row_view(inputs, 3)).name, "");
    // The stale item neither counts as checked nor breaks the header.
    EXPECT_EQ(std::get<GroupHeaderView>(result_row_view(inputs, 0)).check,
              CheckboxState::Unchecked);
}

}  // namespace
}  // namespace vornix

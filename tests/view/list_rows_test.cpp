/*
 * Checks how scan results turn into group headers and item rows, and where the cursor lands once
 * the rows change. A test builds items, hands them with filter chips to rebuild_list_rows, and
 * compares rows and cursor with written-out values. The cursor is an index into the items, not a
 * position among the rows, and so is the number inside an ItemRow. Rows and cursor are updated in
 * place, so a later call in the same test starts from what the earlier one left.
 */
#include "view/list_rows.hpp"

#include <gtest/gtest.h>

#include "view/filter_chip.hpp"
#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::view_items;

constexpr std::uint64_t GIB = std::uint64_t{1} << 30;

TEST(ResultGroup, SuggestedThenReviewThenCategory) {
    using testing::scan_item;
    EXPECT_EQ(result_group(scan_item({.path = "/a/x", .suggested = true, .review = true})),
              ResultGroup::Suggested);
    EXPECT_EQ(result_group(scan_item({.path = "/a/x", .review = true})),
              ResultGroup::CheckBeforeClearing);
    EXPECT_EQ(result_group(scan_item({.path = "/a/x", .category = Category::Cache})),
              ResultGroup::ActiveProjects);
    // The suggested flag outranks a category that has its own group: the same Global item without
    // the flag lands in CachesAndInstallers in the next check.
    EXPECT_EQ(
        result_group(scan_item({.path = "/a/x", .category = Category::Global, .suggested = true})),
        ResultGroup::Suggested);
    EXPECT_EQ(result_group(scan_item({.path = "/a/x", .category = Category::Global})),
              ResultGroup::CachesAndInstallers);
    EXPECT_EQ(result_group(scan_item({.path = "/a/x", .category = Category::Installer})),
              ResultGroup::CachesAndInstallers);
}

TEST(RebuildListRows, HeadersOnlyForGroupsWithListedItems) {
    const auto items = view_items({
        {.path = "/p/a/node_modules", .size = 50, .suggested = true},
        {.path = "/h/.npm", .category = Category::Global, .size = 40},
        {.path = "/p/b/target", .category = Category::Build, .size = 30, .suggested = true},
        {.path = "/h/Downloads/x.dmg", .category = Category::Installer, .size = 20},
    });
    // This stale row must be gone afterwards, since rebuilding replaces the contents and does not
    // append to them.
    std::vector<ListRow> rows = {ItemRow{99}};
    std::optional<std::size_t> cursor;
    rebuild_list_rows(items, {}, rows, cursor);
    // Items 0 and 2 are suggested, 50 + 30 = 80; items 1 and 3 make 40 + 20 = 60.
    // CheckBeforeClearing and ActiveProjects have no items here, so they get no header.
    const std::vector<ListRow> expected = {
        GroupHeader{ResultGroup::Suggested, 2, 80},           ItemRow{0}, ItemRow{2},
        GroupHeader{ResultGroup::CachesAndInstallers, 2, 60}, ItemRow{1}, ItemRow{3},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(cursor, 0u);
}

TEST(RebuildListRows, HeaderCountsOnlyListedItems) {
    const auto items = view_items({
        {.path = "/p/a/node_modules", .size = 3 * GIB},
        {.path = "/p/b/node_modules", .size = 2 * GIB},
        {.path = "/p/c/node_modules", .size = GIB - 1},
        {.path = "/p/d/node_modules", .size = GIB},
        {.path = "/p/e/node_modules", .size = 5},
    });
    // The limit is inclusive: the item of exactly GIB stays and the one a byte smaller goes, which
    // leaves 3 + 2 + 1 = 6 GIB for the header.
    const std::vector<FilterChip> chips = {BySize{GIB}};
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor = 4;
    rebuild_list_rows(items, chips, rows, cursor);
    const std::vector<ListRow> expected = {
        GroupHeader{ResultGroup::ActiveProjects, 3, 6 * GIB},
        ItemRow{0},
        ItemRow{1},
        ItemRow{3},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(cursor, 0u);  // the cursor's item was filtered out
}

TEST(RebuildListRows, NothingListedLeavesNoRowsAndNoCursor) {
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor = 0;
    rebuild_list_rows({}, std::vector<FilterChip>{BySize{1}}, rows, cursor);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(cursor, std::nullopt);

    const auto items = view_items({{.path = "/p/a/node_modules", .size = 10}});
    cursor = 0;
    // Item 0 exists this time, but its 10 bytes are under the limit of 11, so being in range is
    // not enough to keep the cursor.
    rebuild_list_rows(items, std::vector<FilterChip>{BySize{11}}, rows, cursor);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(cursor, std::nullopt);
}

TEST(RebuildListRows, CursorStaysOnAListedItemAndIsRepairedOtherwise) {
    // Item 2 is the smallest and the last, so a cursor of 2 can come from the group order but not
    // from size or index.
    const auto items = view_items({
        {.path = "/p/a/node_modules", .size = 9, .review = true},
        {.path = "/p/b/target", .category = Category::Build, .size = 8},
        {.path = "/p/c/node_modules", .size = 7, .suggested = true},
    });
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    rebuild_list_rows(items, {}, rows, cursor);
    EXPECT_EQ(cursor, 2u);  // the largest suggested item comes first

    cursor = 1;
    rebuild_list_rows(items, {}, rows, cursor);
    EXPECT_EQ(cursor, 1u);

    // A chip hides the cursor item; taking the chip away does not bring the cursor back.
    const std::vector<FilterChip> chips = {ByType{Category::Deps}};
    // Item 1 is a Build item and drops out. Items 0 and 2 remain, and the suggested one leads.
    rebuild_list_rows(items, chips, rows, cursor);
    EXPECT_EQ(cursor, 2u);
    rebuild_list_rows(items, {}, rows, cursor);
    EXPECT_EQ(cursor, 2u);

    cursor = 17;  // past the end
    rebuild_list_rows(items, {}, rows, cursor);
    EXPECT_EQ(cursor, 2u);
}

// Calls repair_cursor on its own, with the same records the rows were built from.
TEST(RepairCursor, FollowsRowOrder) {
    // Items 1 and 4 are listed, 4 in the group shown first.
    const auto items = view_items({
        {.path = "/p/a/node_modules", .size = 1},
        {.path = "/p/b/node_modules", .size = 20},
        {.path = "/p/c/node_modules", .size = 2},
        {.path = "/p/d/node_modules", .size = 3},
        {.path = "/p/e/node_modules", .size = 10, .suggested = true},
    });
    const std::vector<FilterChip> chips = {BySize{10}};
    const ItemRecords records(items, chips);
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    rebuild_list_rows(records, rows, cursor);
    const std::vector<ListRow> expected = {GroupHeader{ResultGroup::Suggested, 1, 10}, ItemRow{4},
                                           GroupHeader{ResultGroup::ActiveProjects, 1, 20},
                                           ItemRow{1}};
    ASSERT_EQ(rows, expected);

    cursor = 1;
    repair_cursor(records, rows, cursor);
    EXPECT_EQ(cursor, 1u);
    // Item 0 exists but its size of 1 is filtered out. The cursor goes to the first item row,
    // which holds item 4, and not to item 1, the nearest listed index.
    cursor = 0;
    repair_cursor(records, rows, cursor);
    EXPECT_EQ(cursor, 4u);
    cursor.reset();
    repair_cursor(records, rows, cursor);
    EXPECT_EQ(cursor, 4u);
    // Nothing listed: the cursor goes, though its item is still there.
    const std::vector<FilterChip> none = {BySize{21}};
    const ItemRecords nothing(items, none);
    rebuild_list_rows(nothing, rows, cursor);
    ASSERT_TRUE(rows.empty());
    cursor = 4;
    repair_cursor(nothing, rows, cursor);
    EXPECT_EQ(cursor, std::nullopt);
}

}  // namespace
}  // namespace vornix

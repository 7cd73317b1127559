// Every total the window shows stops at the largest size instead of wrapping round to a small
// one: two finds near 2^63 bytes each.
#include <gtest/gtest.h>

#include <limits>

#include "view/filter_suggestions.hpp"
#include "view/header_bar_view.hpp"
#include "view/list_rows.hpp"
#include "view/selection_footer_view.hpp"
#include "view/settings_auto_clean.hpp"
#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::opening_suggestions;
using testing::view_items;

constexpr std::uint64_t LARGEST = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t HUGE_FIND = LARGEST / 2 + 10;

TEST(SizeTotals, StopAtTheLargestSize) {
    auto items = view_items({
        {.path = "/p/a/node_modules", .size = HUGE_FIND, .idle_days = 90, .suggested = true},
        {.path = "/p/b/node_modules", .size = HUGE_FIND, .idle_days = 90, .suggested = true},
        {.path = "/p/c/target", .category = Category::Build, .label = "Rust", .size = HUGE_FIND},
    });
    items[0].checked = items[1].checked = true;

    const SelectionFooterView footer = selection_footer_view({.items = items});
    EXPECT_EQ(footer.checked_bytes, LARGEST);
    EXPECT_EQ(footer.button_label, "Clear 16777216.00 TB");

    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    rebuild_list_rows(items, {}, rows, cursor);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (ListRow{GroupHeader{ResultGroup::Suggested, 2, LARGEST}}));
    EXPECT_EQ(listed_totals(rows).bytes, LARGEST);

    std::vector<ScanItem> preview;
    for (const ViewItem& item : items) preview.push_back(item.item);
    EXPECT_EQ(preview_text(std::nullopt, preview, std::nullopt), "3 items · 16777216.00 TB");

    // Each offered filter counts what it leaves: the largest size once it leaves two or more.
    const std::vector<FilterSuggestion> suggestions = opening_suggestions(items);
    ASSERT_FALSE(suggestions.empty());
    bool saw_a_sum = false;
    for (const FilterSuggestion& suggestion : suggestions) {
        EXPECT_EQ(suggestion.bytes, suggestion.count > 1 ? LARGEST : HUGE_FIND * suggestion.count)
            << suggestion.count;
        saw_a_sum = saw_a_sum || suggestion.count > 1;
    }
    EXPECT_TRUE(saw_a_sum);
}

}  // namespace
}  // namespace vornix

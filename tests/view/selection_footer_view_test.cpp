/*
 * Tests the texts, colours and button state of the selection footer. selection_footer_view adds up
 * the checked items; a scan, a running operation and the permanent mode then change the button or
 * the target text. Each test sets only the inputs it is about and leaves the others at their
 * defaults.
 */
#include "view/selection_footer_view.hpp"

#include <gtest/gtest.h>

#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::view_items;

// The first size reads as 1.50 KB, and the two together are 5632 bytes.
std::vector<ViewItem> two_items(bool first_checked, bool second_checked) {
    auto items = view_items(
        {{.path = "/p/a/node_modules", .size = 1536}, {.path = "/p/b/target", .size = 4096}});
    items[0].checked = first_checked;
    items[1].checked = second_checked;
    return items;
}

TEST(SelectionFooter, NothingCheckedReadsClearZeroBytesDisabled) {
    const auto items = two_items(false, false);
    const SelectionFooterView view = selection_footer_view({.items = items});
    EXPECT_EQ(view.selected_text, "0 selected");
    EXPECT_EQ(view.button_label, "Clear 0 B");
    EXPECT_FALSE(view.button_enabled);
    EXPECT_EQ(view.button.opacity, 0.4);
    EXPECT_EQ(view.target_text, "Moves to the Trash");
    EXPECT_EQ(view.target_colour, PaletteSlot::TextFaint);
}

TEST(SelectionFooter, CheckedItemsGiveTheSizeAndEnableUnlessScanning) {
    const auto items = two_items(true, false);
    const SelectionFooterView view = selection_footer_view({.items = items});
    EXPECT_EQ(view.checked_count, 1u);
    EXPECT_EQ(view.selected_text, "1 selected");
    EXPECT_EQ(view.button_label, "Clear 1.50 KB");
    EXPECT_TRUE(view.button_enabled);
    EXPECT_EQ(view.button, push_button_look(true, true));

    // A scan only disables the button; the label keeps the size of the selection.
    const SelectionFooterView scanning = selection_footer_view({.items = items, .scanning = true});
    EXPECT_EQ(scanning.button_label, "Clear 1.50 KB");
    EXPECT_FALSE(scanning.button_enabled);
}

TEST(SelectionFooter, ARunningClearShowsItsLabelAndStillCounts) {
    const auto items = two_items(true, true);
    // The operation's label replaces the button text and disables it, while the count and the
    // bytes still come from the checked items.
    const SelectionFooterView view =
        selection_footer_view({.items = items, .operation_label = "Clearing 2 items\u2026"});
    EXPECT_EQ(view.button_label, "Clearing 2 items\u2026");
    EXPECT_FALSE(view.button_enabled);
    EXPECT_EQ(view.selected_text, "2 selected");
    EXPECT_EQ(view.checked_bytes, 1536u + 4096u);
}

TEST(SelectionFooter, PermanentModeIsRedEnabledOrNot) {
    // The red look does not depend on the selection; only whether the button is enabled does.
    for (const bool checked : {true, false}) {
        const auto items = two_items(checked, false);
        const SelectionFooterView view =
            selection_footer_view({.items = items, .clear_permanent = true});
        EXPECT_EQ(view.target_text, "Deletes permanently");
        EXPECT_EQ(view.target_colour, PaletteSlot::Red);
        EXPECT_EQ(view.button.fill, PaletteSlot::Red);
        EXPECT_TRUE(view.button.white_label);
        EXPECT_EQ(view.button_enabled, checked);
    }
}

}  // namespace
}  // namespace vornix

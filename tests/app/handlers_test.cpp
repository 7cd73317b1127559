// Row, keep, pointer and filter chip handlers.
#include <gtest/gtest.h>

#include "app/app_fixture.hpp"
#include "app/chip_commands.hpp"
#include "app/frame_stages.hpp"
#include "app/keyboard.hpp"
#include "app/row_handlers.hpp"
#include "view/kept_paths.hpp"
#include "view/view_fixtures.hpp"

namespace vornix::test {
namespace {

using testing::view_items;

// Starts each test with four items whose indices the tests use directly: 0 and 1 lie in /work/app,
// 2 in /work/lib and 3 straight in /work.
class Handlers : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        view = bare_view();
        view->items =
            view_items({{"/work/app/node_modules", Category::Deps, "Node.js", 40, 90, true},
                        {"/work/app/.next", Category::Build, "Next.js", 30, 90, true},
                        {"/work/lib/node_modules", Category::Deps, "Node.js", 20, 90, true},
                        {"/work/target", Category::Build, "Rust", 10}});
        // Puts the cursor on the first item, as after a first frame; the calls made on the way are
        // then forgotten so that counts start at zero.
        run_frame_stages(*view);
        shell->forget_calls();
    }
    std::vector<bool> checks() const {
        std::vector<bool> out;
        for (const ViewItem& item : view->items) out.push_back(item.checked);
        return out;
    }
    std::shared_ptr<Vornix> view;
};

TEST_F(Handlers, ParentFolders) {
    EXPECT_EQ(parent_folder("/work/app/node_modules"), "/work/app");
    // Doubled and trailing slashes don't count as folders, so the result is /work and not
    // /work//app.
    EXPECT_EQ(parent_folder("/work//app/"), "/work");
    EXPECT_EQ(parent_folder("/target"), "/");
    // The root is its own parent.
    EXPECT_EQ(parent_folder("/"), "/");
    EXPECT_EQ(parent_folder("proj/target"), "proj");
    const std::vector<Path> keep = {"/work/app"};
    const KeptPaths kept(keep);
    EXPECT_TRUE(kept.covers_path("/work/app"));
    EXPECT_TRUE(kept.covers_path("/work//app/x"));
    // Whole path components are compared, so sharing the leading text /work/app is not enough.
    EXPECT_FALSE(kept.covers_path("/work/apple"));
}

TEST_F(Handlers, GroupCheckbox) {
    const std::vector<std::size_t> group = {0, 1, 2, 99};  // 99 no longer names an item
    view->items[1].checked = true;
    view->settings.keep = {"/work/lib"};
    // Item 0 is unchecked and item 1 checked, hence partial; item 2 lies under a kept folder, and
    // 99 is skipped.
    EXPECT_EQ(group_tri_state(*view, group), CheckboxState::Partial);
    // The last argument is the state the checkbox was drawn with. Partial and Unchecked both check
    // the group, but pass over the kept item 2.
    toggle_group_at(*view, group, CheckboxState::Partial);
    EXPECT_EQ(checks(), (std::vector<bool>{true, true, false, false}));
    toggle_group_at(*view, group, CheckboxState::Unchecked);
    EXPECT_EQ(checks(), (std::vector<bool>{true, true, false, false}));
    view->items[2].checked = true;
    // Unchecking has no such exception: item 2, checked by hand although kept, is cleared as well.
    toggle_group_at(*view, group, CheckboxState::Checked);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, false}));
    // One redraw for each of the three toggles, even the second, which changed no check mark.
    EXPECT_EQ(shell->redraws, 3);
}

TEST_F(Handlers, RowClicks) {
    EXPECT_EQ(view->cursor, 0u);
    // The last argument is the click count. A click on another row selects it, and only a click on
    // the cursor row flips its check mark.
    click_row_at(*view, 1, 1);  // not the cursor: only moves it
    EXPECT_EQ(view->cursor, 1u);
    EXPECT_FALSE(view->items[1].checked);
    click_row_at(*view, 1, 1);
    EXPECT_TRUE(view->items[1].checked);
    click_row_at(*view, 2, 2);  // a double click elsewhere flips once
    EXPECT_TRUE(view->items[2].checked);
    // Traced for row 3: this click moves the cursor, the next one checks the item and the last one
    // unchecks it.
    click_row_at(*view, 3, 1);
    click_row_at(*view, 3, 1);  // the two clicks of a double click on the cursor row
    click_row_at(*view, 3, 2);
    EXPECT_FALSE(view->items[3].checked);

    // The checkbox flips at once, wherever the cursor is, and takes the cursor along.
    toggle_row_at(*view, 0);
    EXPECT_TRUE(view->items[0].checked);
    EXPECT_EQ(view->cursor, 0u);
    toggle_cursor_item(*view, 0);
    EXPECT_FALSE(view->items[0].checked);
    toggle_row_at(*view, 42);  // stale: nothing flips, the next frame repairs the cursor
    run_frame_stages(*view);
    EXPECT_EQ(view->cursor, 0u);
    // A stale index flips nothing here either, so the marks below are those left by the clicks.
    toggle_cursor_item(*view, 42);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(Handlers, KeepingAProjectFolder) {
    // An empty preview still counts as present, so its absence later proves that changing the kept
    // folders discards it.
    view->preview = std::vector<ScanItem>{};
    view->items[1].checked = true;
    // Keeps the folder that holds item 0, not the item's own path, which is why item 1 in the same
    // folder is affected too.
    toggle_keep(*view, 0);
    EXPECT_EQ(view->settings.keep, std::vector<Path>{"/work/app"});
    EXPECT_EQ(load_settings().keep, std::vector<Path>{"/work/app"});
    EXPECT_EQ(view->preview, std::nullopt);
    EXPECT_FALSE(view->items[1].checked);  // checked by hand before, now under the kept folder

    // Item 3 lies straight in /work. That folder is added behind /work/app although it already
    // covers it; the entries aren't merged.
    toggle_keep(*view, 3);
    EXPECT_EQ(view->settings.keep, (std::vector<Path>{"/work/app", "/work"}));
    view->items[2].checked = true;  // a kept item can still be checked by hand
    // Removing just one of the two folders would leave item 0 kept by the other, and the toggle
    // would seem to do nothing.
    toggle_keep(*view, 0);          // lies under both: both go
    EXPECT_TRUE(view->settings.keep.empty());
    EXPECT_TRUE(view->items[2].checked);  // un-keeping checks nothing again
    shell->forget_calls();
    // There are only four items, so index 7 is stale: nothing changes and no redraw is requested.
    toggle_keep(*view, 7);
    EXPECT_EQ(shell->redraws, 0);
}

TEST_F(Handlers, PointerHandlers) {
    reveal_cursor_item(*view, "/work/target");
    open_link(*view, "https://example.com/x");
    on_focus(*view);
    // Only the second click of a pair reaches the toolkit, so these two calls count as one action.
    on_title_bar_double_click(*view, 1);
    on_title_bar_double_click(*view, 2);
    EXPECT_EQ(shell->revealed, std::vector<Path>{"/work/target"});
    EXPECT_EQ(shell->urls, std::vector<std::string>{"https://example.com/x"});
    EXPECT_EQ(shell->focuses, 1);
    EXPECT_EQ(shell->title_bar_actions, 1);
    // None of these handlers changes what the view shows, so none asks for a redraw.
    EXPECT_EQ(shell->redraws, 0);

    view->search_mode = true;
    view->editing_chip = 0;
    view->query = "half typed";
    view->chips = {ByText{"a"}};
    // A click outside the search leaves it and discards the half-typed query and the edit, but the
    // chips already set stay.
    on_mouse_down(*view);
    EXPECT_FALSE(view->search_mode);
    EXPECT_EQ(view->editing_chip, std::nullopt);
    EXPECT_EQ(view->query, "");
    EXPECT_EQ(view->chips.size(), 1u);
    // The second focus call shows that the mouse press gives the focus back as well.
    EXPECT_EQ(shell->focuses, 2);
}

TEST_F(Handlers, AcceptingSuggestions) {
    view->search_mode = true;
    view->chips = {ByText{"a"}, ByText{"b"}};
    view->suggestions = {{ByText{"c"}}};
    view->query = "c";
    view->highlighted_suggestion = 0;
    // With no chip being edited, the suggestion is added as a third chip and the search stays open
    // with an empty query, ready for the next one.
    accept_suggestion(*view, 0, false);
    EXPECT_EQ(view->chips.size(), 3u);
    EXPECT_TRUE(view->search_mode);
    EXPECT_EQ(view->query, "");
    EXPECT_EQ(view->highlighted_suggestion, std::nullopt);
    // The suggestion list goes back to its top, because the emptied query gives it new content.
    EXPECT_EQ(shell->scrolls, (std::vector<ScrollRequest>{{ScrollList::Suggestions, {}}}));

    // With an edit in progress the count stays at three, as the chip at index 1 is swapped in
    // place.
    view->editing_chip = 1;
    accept_suggestion(*view, 0, false);  // replaces the edited chip and shows the results
    ASSERT_EQ(view->chips.size(), 3u);
    EXPECT_TRUE(filter_chips_equal(view->chips[1], ByText{"c"}));
    EXPECT_FALSE(view->search_mode);
    EXPECT_EQ(view->editing_chip, std::nullopt);
    EXPECT_EQ(shell->scrolls.back(), (ScrollRequest{ScrollList::Results, {}}));

    view->search_mode = true;
    apply_suggestion_at(*view, 0);  // a click always shows the results
    EXPECT_EQ(view->chips.size(), 4u);
    EXPECT_FALSE(view->search_mode);

    view->search_mode = true;
    view->query = "zz";
    apply_suggestion_at(*view, 5);  // stale: no chip, the rest still happens
    EXPECT_EQ(view->chips.size(), 4u);
    EXPECT_EQ(view->query, "");
    EXPECT_FALSE(view->search_mode);
}

TEST_F(Handlers, ChipClicksAndTheSearchBox) {
    view->chips = {ByText{"a"}, ByText{"b"}};
    view->settings_open = true;
    // Editing a chip needs the search box, so it opens the search and closes the settings page.
    edit_chip_at(*view, 1);
    EXPECT_TRUE(view->search_mode);
    EXPECT_EQ(view->editing_chip, 1u);
    EXPECT_FALSE(view->settings_open);
    toggle_search(*view);  // ends the editing only
    EXPECT_TRUE(view->search_mode);
    EXPECT_EQ(view->editing_chip, std::nullopt);
    view->query = "q";
    // With no edit left to end, the second press closes the search and drops the query; the third
    // opens it again.
    toggle_search(*view);
    EXPECT_FALSE(view->search_mode);
    EXPECT_EQ(view->query, "");
    toggle_search(*view);
    EXPECT_TRUE(view->search_mode);

    remove_chip_at(*view, 0);
    ASSERT_EQ(view->chips.size(), 1u);
    EXPECT_TRUE(filter_chips_equal(view->chips[0], ByText{"b"}));
    // A stale index removes nothing.
    remove_chip_at(*view, 3);
    EXPECT_EQ(view->chips.size(), 1u);
    edit_chip_at(*view, 0);
    // Deleting the chip under edit also closes the search, unlike remove_chip_at, which leaves it
    // open.
    remove_edited_chip(*view, 0);
    EXPECT_TRUE(view->chips.empty());
    EXPECT_FALSE(view->search_mode);

    view->chips = {ByText{"a"}};
    view->search_mode = true;
    clear_filter_chips(*view);
    EXPECT_TRUE(view->chips.empty());
    EXPECT_TRUE(view->search_mode);  // neither clear changes search mode
    view->chips = {ByText{"a"}};
    clear_filters(*view);
    EXPECT_TRUE(view->chips.empty());
    EXPECT_TRUE(view->search_mode);
    close_search(*view);
    EXPECT_FALSE(view->search_mode);
}

TEST_F(Handlers, RemovingAChipKeepsTheEditOnItsChip) {
    struct Case {
        std::size_t removed;
        std::optional<std::size_t> edited_after;
    };
    // The edit starts at index 1. Removing 0 shifts it to 0, removing 1 ends it, removing 2 leaves
    // it at 1, and 5 names no chip and changes nothing.
    for (const Case& c : {Case{0, 0}, Case{1, std::nullopt}, Case{2, 1}, Case{5, 1}}) {
        view->chips = {ByText{"a"}, ByText{"b"}, ByText{"c"}};
        edit_chip_at(*view, 1);
        remove_chip_at(*view, c.removed);
        EXPECT_EQ(view->editing_chip, c.edited_after) << "removing " << c.removed;
        EXPECT_TRUE(view->search_mode) << "removing " << c.removed;
    }

    // Accepting a suggestion then replaces the chip the user is editing, b, not c after it.
    view->chips = {ByText{"a"}, ByText{"b"}, ByText{"c"}};
    edit_chip_at(*view, 1);
    // The chips are now b and c, and the edit moves to index 0. Had it stayed at 1, Enter would
    // give b and z instead of z and c.
    remove_chip_at(*view, 0);
    handle_key_down(*view, {"z", "z", {}});
    handle_key_down(*view, {"enter", std::nullopt, {}});
    ASSERT_EQ(view->chips.size(), 2u);
    EXPECT_TRUE(filter_chips_equal(view->chips[0], ByText{"z"}));
    EXPECT_TRUE(filter_chips_equal(view->chips[1], ByText{"c"}));

    // Both ways of clearing every chip end the edit with them.
    for (void (*clear)(Vornix&) : {clear_filters, clear_filter_chips}) {
        view->chips = {ByText{"a"}, ByText{"b"}};
        edit_chip_at(*view, 1);
        // An index kept after this would point into an empty list, so the edit ends while the
        // search stays open.
        clear(*view);
        EXPECT_EQ(view->editing_chip, std::nullopt);
        EXPECT_TRUE(view->search_mode);
    }
}

}  // namespace
}  // namespace vornix::test

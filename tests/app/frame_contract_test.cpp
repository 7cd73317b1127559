// Every change that asks for a redraw leaves the state as the next frame shows it, so that the
// next input acts on the rows, suggestions and cursor the user sees. No test here runs the frame
// stages itself after the first frame.
#include <gtest/gtest.h>

#include "app/app_fixture.hpp"
#include "app/chip_commands.hpp"
#include "app/frame_stages.hpp"
#include "app/keyboard.hpp"
#include "app/poll.hpp"
#include "app/row_handlers.hpp"
#include "view/view_fixtures.hpp"

namespace vornix::test {
namespace {

using testing::ItemSpec;
using testing::scan_item;
using testing::view_items;

KeyEvent key(std::string name, std::optional<std::string> text = std::nullopt, bool cmd = false) {
    KeyEvent event{std::move(name), std::move(text), {}};
    event.modifiers.command = cmd;
    return event;
}

class FrameContract : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        view = view_with_open_scan(scan);
        // What the window draws, and so what its elements capture, when it is told to redraw.
        shell->on_redraw = [this] {
            drawn_rows = view->list_rows;
            drawn_cursor = view->cursor;  // the detail pane's item
        };
    }
    void TearDown() override {
        shell->on_redraw = nullptr;
        AppTest::TearDown();
    }
    // The frame the user looks at before the input under test.
    void first_frame() {
        run_frame_stages(*view);
        drawn_rows = view->list_rows;
        drawn_cursor = view->cursor;
    }
    void arrives(const ItemSpec& spec) {
        push_scan_item(*scan.state, scan_item(spec));
        poll_background_results(*view);
    }
    bool checked(std::string_view path) const {
        for (const ViewItem& item : view->items) {
            if (item.item.path == path) return item.checked;
        }
        ADD_FAILURE() << "no item " << path;
        return false;
    }
    // The item indices under the header row of `group`, as drawn.
    std::vector<std::size_t> drawn_group(ResultGroup group) const {
        std::vector<std::size_t> indices;
        bool inside = false;
        for (const ListRow& row : drawn_rows) {
            if (const auto* header = std::get_if<GroupHeader>(&row)) {
                inside = header->group == group;
            } else if (inside) {
                indices.push_back(std::get<ItemRow>(row).index);
            }
        }
        return indices;
    }

    std::shared_ptr<Vornix> view;
    ScanHandle scan;
    std::vector<ListRow> drawn_rows;
    std::optional<std::size_t> drawn_cursor;
};

const ItemSpec LISTED = {"/w/app/target", Category::Build, "Rust", 40};
const ItemSpec HIDDEN_SMALL = {"/w/lib/node_modules", Category::Deps, "Node.js", 10};
const ItemSpec HIDDEN_BIG = {"/w/big/node_modules", Category::Deps, "Node.js", 50};

TEST_F(FrameContract, CheckAllAfterAPollChecksTheListedFinds) {
    view->items = view_items({LISTED, HIDDEN_SMALL});
    view->chips = {ByType{Category::Build}};
    first_frame();
    arrives(HIDDEN_BIG);  // sorts in front of everything, hidden by the chip
    handle_key_down(*view, key("a", "a", true));
    EXPECT_TRUE(checked(LISTED.path));
    EXPECT_FALSE(checked(HIDDEN_BIG.path));
    EXPECT_FALSE(checked(HIDDEN_SMALL.path));
}

TEST_F(FrameContract, AGroupCheckboxDrawnAfterAPollChecksItsOwnFinds) {
    view->items = view_items({LISTED, HIDDEN_SMALL});
    view->chips = {ByType{Category::Build}};
    first_frame();
    arrives(HIDDEN_BIG);
    const std::vector<std::size_t> group = drawn_group(ResultGroup::ActiveProjects);
    toggle_group_at(*view, group, group_tri_state(*view, group));
    EXPECT_TRUE(checked(LISTED.path));
    EXPECT_FALSE(checked(HIDDEN_BIG.path));
}

TEST_F(FrameContract, EnterTakesTheSuggestionForWhatWasTyped) {
    view->items = view_items({LISTED, HIDDEN_SMALL});
    view->search_mode = true;
    first_frame();  // offers the sections, labels and the rest for an empty query
    handle_key_down(*view, key("n", "n"));
    handle_key_down(*view, key("enter"));
    ASSERT_EQ(view->chips.size(), 1u);
    EXPECT_TRUE(filter_chips_equal(view->chips[0], ByText{"n"}));
}

TEST_F(FrameContract, KeepActsOnTheCursorItemTheDetailPaneShows) {
    view->items = view_items({HIDDEN_BIG, LISTED});
    view->search_mode = true;
    view->query = "target";
    first_frame();
    ASSERT_EQ(view->cursor, 0u);  // the big find, before the chip hides it
    ASSERT_FALSE(view->suggestions.empty());
    ASSERT_TRUE(filter_chips_equal(view->suggestions[0].chip, ByText{"target"}));
    apply_suggestion_at(*view, 0);  // the chip hides the big find
    ASSERT_TRUE(drawn_cursor.has_value());
    keep_cursor_item(*view, *drawn_cursor);  // "a-keep"
    EXPECT_EQ(view->settings.keep, std::vector<Path>{"/w/app"});
    handle_key_down(*view, key("k", "k", true));  // cmd-K on the same item un-keeps it
    EXPECT_TRUE(view->settings.keep.empty());
}

TEST_F(FrameContract, TheFirstFrameIsReadyWhenTheWindowOpens) {
    shell->current_appearance = WindowAppearance::Dark;  // with the default "system" mode
    const std::shared_ptr<Vornix> opened = new_main_view({}, shell);
    EXPECT_TRUE(opened->dark);  // before any poll pass
    // The start-up agent check ends before the next test.
    EXPECT_TRUE(poll_until(*opened, [&] { return opened->agent_installed.has_value(); }));
}

}  // namespace
}  // namespace vornix::test

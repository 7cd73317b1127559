/*
 * Sends key events to handle_key_down and checks what they change in the view and which calls the
 * shell records. A key acts according to where the view is: on the settings page, in search mode
 * or in the plain list. The frame stages rebuild what the handler reads, such as the suggestions,
 * so a test that changes items, chips or the mode by hand runs them before the next key that
 * depends on it. The press helper runs them after its key, while a direct call to handle_key_down
 * leaves them out.
 */
#include "app/keyboard.hpp"

#include <gtest/gtest.h>

#include "app/app_fixture.hpp"
#include "app/frame_stages.hpp"
#include "view/view_fixtures.hpp"

namespace vornix::test {
namespace {

using testing::ItemSpec;
using testing::view_items;

// A missing text and an empty one are separate inputs here, since leaving out the argument gives
// nullopt and not "". Only command can be set through this helper; the other modifiers start off
// and are set on the returned event.
KeyEvent key(std::string name, std::optional<std::string> text = std::nullopt, bool cmd = false) {
    KeyEvent event{std::move(name), std::move(text), {}};
    event.modifiers.command = cmd;
    return event;
}
KeyEvent typed(std::string text) {
    return key(text, text);
}

class Keys : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        view = bare_view();
    }
    // Two groups: two suggested items, then two active ones.
    void fill() {
        // Tests rely on these positions. Items 0 to 3 have sizes 40, 30, 20 and 10, and with a
        // header above each group the rows are header 0, items 1 and 2, header 3, items 4 and 5.
        // The frame run afterwards puts the cursor on item 0.
        view->items = view_items({{"/w/a/node_modules", Category::Deps, "Node.js", 40, 90, true},
                                  {"/w/b/node_modules", Category::Deps, "Node.js", 30, 90, true},
                                  {"/w/c/target", Category::Build, "Rust", 20},
                                  {"/w/d/target", Category::Build, "Rust", 10}});
        run_frame_stages(*view);
    }
    // Recorded calls are dropped first, so the counts belong to this key alone. A handled key must
    // ask for exactly one redraw and a refused one for none, which is compared before the frame
    // stages run.
    bool press(const KeyEvent& event) {
        shell->forget_calls();
        const bool handled = handle_key_down(*view, event);
        EXPECT_EQ(shell->redraws, handled ? 1 : 0) << event.key;
        run_frame_stages(*view);
        return handled;
    }
    std::shared_ptr<Vornix> view;
};

TEST_F(Keys, PrintableText) {
    EXPECT_TRUE(is_printable("a é 漢 🙂"));
    // One control character spoils the whole text, even after a printable "a". The two-byte cases
    // are the ends of the C1 range: c2 80 decodes to 128 and c2 9f to 159.
    for (const std::string bad : {"\t", "a\x7f", "\xc2\x80", "\xc2\x9f", "\r"}) {
        EXPECT_FALSE(is_printable(bad)) << bad;
    }
    EXPECT_TRUE(is_printable("\xc2\xa0"));  // 160 is the first printable after the C1 range
}

TEST_F(Keys, TypingStartsAndContinuesASearch) {
    fill();
    // The page is left open on purpose: typing must close it as well as open the search.
    view->settings_open = true;
    EXPECT_TRUE(press(typed("n")));
    EXPECT_TRUE(view->search_mode);
    EXPECT_FALSE(view->settings_open);
    EXPECT_EQ(view->query, "n");
    EXPECT_TRUE(shell->scrolls.empty());  // starting a search does not scroll the suggestions
    EXPECT_TRUE(press(typed("o")));
    EXPECT_EQ(view->query, "no");
    EXPECT_EQ(shell->scrolls, (std::vector<ScrollRequest>{{ScrollList::Suggestions, {}}}));
    EXPECT_EQ(view->highlighted_suggestion, 0u);

    // A held modifier, or a key without printable text, does nothing and does not redraw.
    EXPECT_FALSE(press(key("x", "x", true)));
    EXPECT_FALSE(press(key("tab", "\t")));
    EXPECT_FALSE(press(key("shift", "")));  // an empty text is no text
    KeyEvent control = typed("y");
    control.modifiers.control = true;
    EXPECT_FALSE(press(control));
    KeyEvent shifted = typed("Y");
    shifted.modifiers.shift = true;
    shifted.modifiers.option = true;
    EXPECT_TRUE(press(shifted));  // shift and option are not the modifier
    // The refused x, tab, shift and control-y left no trace in the query, and the capital is kept
    // as typed.
    EXPECT_EQ(view->query, "noY");
}

// "é" takes more than one byte in UTF-8, so removing a single byte would leave a broken sequence
// instead of an empty query. The highlight follows the query: none once it is empty, the first
// entry while text remains.
TEST_F(Keys, BackspaceRemovesAWholeCharacter) {
    view->search_mode = true;
    press(typed("é"));
    EXPECT_EQ(view->query, "é");
    press(key("backspace"));
    EXPECT_EQ(view->query, "");
    EXPECT_EQ(view->highlighted_suggestion, std::nullopt);
    press(typed("a"));
    press(typed("b"));
    press(key("backspace"));
    EXPECT_EQ(view->query, "a");
    EXPECT_EQ(view->highlighted_suggestion, 0u);
}

TEST_F(Keys, SuggestionHighlightMovesAndClamps) {
    fill();
    view->search_mode = true;
    // Suggestions are worked out by the frame stages, so they must run again once search mode is
    // on.
    run_frame_stages(*view);
    // This has to stop the test on failure, because size() - 1 would wrap around on an empty list.
    ASSERT_GE(view->suggestions.size(), 3u);
    const std::size_t last = view->suggestions.size() - 1;
    EXPECT_TRUE(handle_key_down(*view, key("up")));
    EXPECT_EQ(view->highlighted_suggestion, 0u);
    // This presses down once more than there are steps to the end. With three suggestions, last is
    // 2 and the highlight goes from 0 to 1, 2 and 2.
    for (std::size_t i = 0; i <= last; ++i) handle_key_down(*view, key("down"));
    EXPECT_EQ(view->highlighted_suggestion, last);
    EXPECT_EQ(shell->scrolls.back(), (ScrollRequest{ScrollList::Suggestions, last}));
    // A held command key blocks typed text but not the arrows.
    handle_key_down(*view, key("up", std::nullopt, true));
    EXPECT_EQ(view->highlighted_suggestion, last - 1);

    view->items.clear();  // nothing left to suggest
    run_frame_stages(*view);
    ASSERT_TRUE(view->suggestions.empty());
    shell->forget_calls();
    EXPECT_TRUE(handle_key_down(*view, key("down")));  // nothing changes, but it redraws
    EXPECT_EQ(view->highlighted_suggestion, std::nullopt);
    EXPECT_EQ(shell->redraws, 1);
}

TEST_F(Keys, LeftAndRightWalkTheChips) {
    fill();  // chips that leave items listed, so that suggestions stay offered
    view->search_mode = true;
    view->chips = {ByType{Category::Deps}, ByType{Category::Build}, ByLanguage{"Node.js"}};
    // With no chip being edited, left enters the row of chips from its end, so three chips give
    // index 2.
    handle_key_down(*view, key("left"));
    EXPECT_EQ(view->editing_chip, 2u);
    handle_key_down(*view, key("left"));
    EXPECT_EQ(view->editing_chip, 1u);
    handle_key_down(*view, key("right"));
    EXPECT_EQ(view->editing_chip, 2u);
    // Set by hand so that a change would show when right steps off the last chip and ends the
    // editing.
    view->highlighted_suggestion = 0;
    shell->forget_calls();
    handle_key_down(*view, key("right"));
    EXPECT_EQ(view->editing_chip, std::nullopt);
    EXPECT_EQ(view->highlighted_suggestion, 0u);  // left alone, and no scroll
    EXPECT_TRUE(shell->scrolls.empty());
    // Starting from no edited chip, the four presses give 2, 1, 0 and 0.
    handle_key_down(*view, key("left"));
    handle_key_down(*view, key("left"));
    handle_key_down(*view, key("left"));
    handle_key_down(*view, key("left"));
    EXPECT_EQ(view->editing_chip, 0u);  // the first stays the first

    // With a query, "left" is typed text when it has any, else nothing.
    view->query = "x";
    EXPECT_FALSE(handle_key_down(*view, key("left")));
    EXPECT_TRUE(handle_key_down(*view, key("left", "<")));
    EXPECT_EQ(view->query, "x<");
}

TEST_F(Keys, EnterAndEscapeInSearchMode) {
    fill();
    view->search_mode = true;
    run_frame_stages(*view);
    view->highlighted_suggestion = 0;
    // Enter turns the highlighted suggestion into a chip.
    handle_key_down(*view, key("enter"));
    EXPECT_EQ(view->chips.size(), 1u);
    EXPECT_TRUE(view->search_mode);  // without the modifier the editor stays open
    view->highlighted_suggestion = 0;
    // With command held, enter still adds the chip but also leaves search mode.
    handle_key_down(*view, key("enter", std::nullopt, true));
    EXPECT_EQ(view->chips.size(), 2u);
    EXPECT_FALSE(view->search_mode);

    view->search_mode = true;
    view->editing_chip = 0;
    // While a chip is being edited, enter ends only that edit.
    handle_key_down(*view, key("enter"));
    EXPECT_EQ(view->editing_chip, std::nullopt);
    EXPECT_TRUE(view->search_mode);
    view->query = "zz";
    // Escape works in steps: with text in the query it clears the text and keeps the search open.
    // With the query empty, the next escape leaves search mode and drops the chip edit together
    // with it.
    handle_key_down(*view, key("escape"));
    EXPECT_EQ(view->query, "");
    EXPECT_TRUE(view->search_mode);
    view->editing_chip = 1;
    handle_key_down(*view, key("escape"));
    EXPECT_FALSE(view->search_mode);
    EXPECT_EQ(view->editing_chip, std::nullopt);

    view->search_mode = true;
    view->query = "q";
    handle_key_down(*view, key("enter"));
    EXPECT_FALSE(view->search_mode);
    EXPECT_EQ(view->query, "");
}

TEST_F(Keys, BackspaceOnAnEmptyQueryRemovesChips) {
    view->search_mode = true;
    view->chips = {ByText{"a"}, ByText{"b"}, ByText{"c"}};
    view->editing_chip = 1;
    // The edited chip "b" goes, not the last one, so "c" slides down to index 1. Removing an
    // edited chip also closes the search.
    handle_key_down(*view, key("backspace"));
    ASSERT_EQ(view->chips.size(), 2u);
    EXPECT_TRUE(filter_chips_equal(view->chips[1], ByText{"c"}));
    EXPECT_FALSE(view->search_mode);

    view->search_mode = true;
    // With no chip being edited, the last one goes and the search stays open.
    handle_key_down(*view, key("backspace"));
    ASSERT_EQ(view->chips.size(), 1u);
    EXPECT_TRUE(filter_chips_equal(view->chips[0], ByText{"a"}));
    EXPECT_TRUE(view->search_mode);
    handle_key_down(*view, key("backspace"));
    // The press before this one removed "a", so this one finds no chips and must leave the search
    // open.
    handle_key_down(*view, key("backspace"));
    EXPECT_TRUE(view->chips.empty());
    EXPECT_TRUE(view->search_mode);
}

TEST_F(Keys, ArrowsMoveTheCursorOverListedItems) {
    fill();
    EXPECT_EQ(view->cursor, 0u);  // the frame puts it on the first listed item
    press(key("down"));
    press(key("down"));
    EXPECT_EQ(view->cursor, 2u);
    // The scroll target is a row, not an item index: item 2 sits below two headers and two items,
    // at row 4.
    EXPECT_EQ(shell->scrolls.back(), (ScrollRequest{ScrollList::Results, 4}));
    press(key("up"));
    EXPECT_EQ(view->cursor, 1u);
    EXPECT_EQ(shell->scrolls.back(), (ScrollRequest{ScrollList::Results, 2}));
    // From item 1 the three presses give 2, 3 and 3.
    press(key("down"));
    press(key("down"));
    press(key("down"));
    EXPECT_EQ(view->cursor, 3u);  // the last stays the last
    EXPECT_EQ(shell->scrolls.back(), (ScrollRequest{ScrollList::Results, 5}));
    press(key("up"));  // onto the first item of the second group: its header shows too
    EXPECT_EQ(view->cursor, 2u);
    EXPECT_EQ(shell->scrolls.back(), (ScrollRequest{ScrollList::Results, 3}));

    view->cursor = 1;
    // Only item 2 is listed now, so the cursor on item 1 has no place in the list. The key is
    // handled before the frame stages run, so the handler sees these rows. It lands on item 2 and
    // scrolls to row 0, where the header is.
    view->list_rows = {GroupHeader{ResultGroup::ActiveProjects, 1, 20}, ItemRow{2}};
    press(key("up"));  // an unlisted cursor counts from the first listed item
    EXPECT_EQ(view->cursor, 2u);
    EXPECT_EQ(shell->scrolls.back(), (ScrollRequest{ScrollList::Results, 0}));
}

TEST_F(Keys, ListModeCommands) {
    fill();
    // In the list, space toggles the item under the cursor instead of starting a search, and enter
    // does the same. With command held, neither is handled.
    press(key("space", " "));
    EXPECT_TRUE(view->items[0].checked);
    press(key("enter", "\r"));
    EXPECT_FALSE(view->items[0].checked);
    EXPECT_FALSE(press(key("space", " ", true)));
    EXPECT_FALSE(press(key("enter", "\r", true)));

    press(key("r", "r", true));
    EXPECT_EQ(shell->revealed, std::vector<Path>{"/w/a/node_modules"});

    // Keeping the folder "/w/b" covers the item inside it. Items 1 and 3 are ticked beforehand to
    // tell "cleared" from "left alone", and the frame must apply the chip before command-a reads
    // the list.
    view->settings.keep = {"/w/b"};
    view->items[1].checked = true;
    view->items[3].checked = true;
    view->chips = {ByType{Category::Deps}};
    run_frame_stages(*view);
    press(key("a", "a", true));
    EXPECT_TRUE(view->items[0].checked);
    EXPECT_FALSE(view->items[1].checked);  // kept
    EXPECT_FALSE(view->items[2].checked);  // hidden by the chip: untouched
    EXPECT_TRUE(view->items[3].checked);   // hidden, and stays as it was

    view->chips.push_back(ByText{"x"});
    // Backspace takes off only the newest chip.
    press(key("backspace", "\b"));
    EXPECT_EQ(view->chips.size(), 1u);
    press(key("escape"));
    EXPECT_TRUE(view->chips.empty());

    // The "f" opens the search but is not typed into it.
    press(key("f", "f", true));
    EXPECT_TRUE(view->search_mode);
    EXPECT_EQ(view->query, "");
}

// Both modifiers toggle the same entry. What is kept is "/w/a", the folder that holds the item
// under the cursor, not the item's own path.
TEST_F(Keys, KeepWithControlOrCommand) {
    fill();
    KeyEvent control_k = key("k", "k");
    control_k.modifiers.control = true;
    press(control_k);
    EXPECT_EQ(view->settings.keep, std::vector<Path>{"/w/a"});
    press(key("k", "k", true));
    EXPECT_TRUE(view->settings.keep.empty());
    EXPECT_EQ(load_settings().keep, std::vector<Path>{});
}

TEST_F(Keys, SettingsPageOpen) {
    fill();
    view->settings_open = true;
    view->chips = {ByText{"x"}};
    EXPECT_FALSE(press(key("down")));
    EXPECT_FALSE(press(key("enter", "\r")));
    EXPECT_FALSE(press(key("left", "")));
    EXPECT_FALSE(view->search_mode);
    EXPECT_EQ(view->cursor, std::nullopt);  // "x" hides everything
    // Escape closes only the page here; the chip, which escape would clear in the list, survives.
    press(key("escape"));
    EXPECT_FALSE(view->settings_open);
    EXPECT_EQ(view->chips.size(), 1u);
    view->settings_open = true;
    // On the settings page space counts as typed text, so it starts a search with " " rather than
    // ticking an item.
    press(key("space", " "));
    EXPECT_TRUE(view->search_mode);
    EXPECT_EQ(view->query, " ");
    EXPECT_FALSE(view->settings_open);
}

TEST_F(Keys, CommandBackspaceAsksToClear) {
    fill();
    // Only this item is ticked, so the question counts it and its 20 bytes, although the cursor is
    // on item 0.
    view->items[2].checked = true;
    press(key("backspace", "\b", true));
    ASSERT_EQ(shell->alerts.size(), 1u);
    EXPECT_EQ(shell->alerts[0].message, "Move 1 items (20 B) to the Trash?");
}

}  // namespace
}  // namespace vornix::test

/*
 * Checks how the header bar and its filter chips are described before drawing. header_bar_view
 * turns a set of inputs into texts, colours and button states, and each test names just the inputs
 * it cares about and leaves the others at their defaults. The listed totals come from rows built
 * by rebuild_list_rows, so that has to run before the header is asked for its status.
 * filter_chip_view covers one chip at a time, including the one being edited.
 */
#include "view/header_bar_view.hpp"

#include <gtest/gtest.h>

#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::view_items;

TEST(HeaderBar, AtRestShowsThePlaceholderAndTheCommandFBadge) {
    // Nothing is typed, filtered, scanned or listed here, so the status is blank. The platform
    // names change the shortcut's wording: the Command sign on a Mac, Ctrl on Linux.
    const HeaderBarView view = header_bar_view({.names = MAC_NAMES});
    EXPECT_EQ(view.text_mode, SearchTextMode::Placeholder);
    EXPECT_EQ(view.text, "Search or filter by language, project, age, size");
    EXPECT_EQ(view.status, "");
    EXPECT_EQ(view.hint, SearchHint::CommandF);
    EXPECT_EQ(view.hint_text, "\u2318 F");
    EXPECT_EQ(header_bar_view({.names = LINUX_NAMES}).hint_text, "Ctrl+F");
    EXPECT_EQ(view.search_border, PaletteSlot::Border);
    EXPECT_EQ(view.button_id, "scan");
    EXPECT_EQ(view.button_label, "Scan");
    EXPECT_TRUE(view.button_primary);
    EXPECT_TRUE(view.button_enabled);
    EXPECT_FALSE(view.settings_underlined);
    EXPECT_EQ(view.settings_colour, PaletteSlot::TextMuted);
    EXPECT_EQ(view.title, "Vornix");
    EXPECT_EQ(view.settings_label, "Settings");
    EXPECT_EQ(view.search_mark, "\u2315");
}

TEST(HeaderBar, SearchModeKeepsThePlaceholderWithEscAndAMutedBorder) {
    // Entering search mode is not enough to remove the placeholder; that takes typed text or a
    // chip.
    const HeaderBarView view = header_bar_view({.search_mode = true});
    EXPECT_EQ(view.text_mode, SearchTextMode::Placeholder);
    EXPECT_EQ(view.hint, SearchHint::EscBadge);
    EXPECT_EQ(view.hint_text, "Esc");
    EXPECT_EQ(view.search_border, PaletteSlot::TextMuted);
}

TEST(HeaderBar, TypedTextChipsAndTheEditedChipChooseTheTextArea) {
    const std::vector<FilterChip> chips = {ByLanguage{"Node.js"}, BySize{1073741824}};
    const HeaderBarView typed = header_bar_view({.query = "node"});
    EXPECT_EQ(typed.text_mode, SearchTextMode::Typed);
    EXPECT_EQ(typed.text, "node");

    // A chip alone switches to typed mode with empty text, since the placeholder would otherwise
    // stand beside the chip. Outside search mode the hint offers to clear the filters.
    const HeaderBarView chipped = header_bar_view({.chips = chips});
    EXPECT_EQ(chipped.text_mode, SearchTextMode::Typed);
    EXPECT_EQ(chipped.text, "");
    EXPECT_EQ(chipped.hint, SearchHint::ClearFilters);
    EXPECT_EQ(chipped.hint_text, "Clear");

    // The typed "2gb" belongs to the chip being edited, so the text area shows a prompt instead of
    // it. In search mode the Esc hint takes precedence over clearing, even though there are chips.
    const HeaderBarView editing =
        header_bar_view({.search_mode = true, .chips = chips, .editing_chip = 1, .query = "2gb"});
    EXPECT_EQ(editing.text_mode, SearchTextMode::EditingChip);
    EXPECT_EQ(editing.text, "Search\u2026");
    EXPECT_EQ(editing.hint, SearchHint::EscBadge);
}

TEST(HeaderBar, StatusCountsFoldersWhileScanningThenTheListedItems) {
    // While a scan runs the same button becomes Stop and loses its primary look.
    const HeaderBarView scanning = header_bar_view({.scanning = true, .folders_scanned = 12345});
    EXPECT_EQ(scanning.status, "Scanning \u00B7 12,345 folders");
    EXPECT_EQ(scanning.button_id, "stop");
    EXPECT_EQ(scanning.button_label, "Stop");
    EXPECT_FALSE(scanning.button_primary);
    EXPECT_TRUE(scanning.button_enabled);

    // Three listed items of 1536 bytes in all; a fourth hidden by a chip does not count.
    const auto items = view_items(
        {{.path = "/p/a/node_modules", .size = 1000, .suggested = true},
         {.path = "/p/b/target", .category = Category::Build, .label = "Rust", .size = 500},
         {.path = "/h/.npm", .category = Category::Global, .label = "npm", .size = 36},
         {.path = "/p/c/vendor", .label = "PHP", .size = 7}});
    // The sizes 1000, 500 and 36 pass the limit of 30 and the 7 does not. The rest add up to 1536
    // bytes, which is 1.5 * 1024 and so reads "1.50 KB".
    const std::vector<FilterChip> chips = {BySize{30}};
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    rebuild_list_rows(items, chips, rows, cursor);
    const HeaderBarView listed =
        header_bar_view({.chips = chips, .has_items = true, .list_rows = rows});
    EXPECT_EQ(listed.status, "3 \u00B7 1.50 KB");
    // Counts the finds, not the rows: the section rows in the list add nothing to the 3.
    EXPECT_EQ(listed_totals(rows), (ListedTotals{3, 1536}));

    // Items, but every one hidden.
    EXPECT_EQ(header_bar_view({.has_items = true}).status, "0 \u00B7 0 B");
}

TEST(HeaderBar, ScanIsDisabledWhileAClearRunsAndTheLinkFollowsThePage) {
    // The button keeps its id and label during a clear and is only faded and switched off.
    const HeaderBarView clearing = header_bar_view({.clear_running = true});
    EXPECT_EQ(clearing.button_id, "scan");
    EXPECT_FALSE(clearing.button_enabled);
    EXPECT_EQ(clearing.button.opacity, 0.4);

    const HeaderBarView settings = header_bar_view({.settings_open = true});
    EXPECT_TRUE(settings.settings_underlined);
    EXPECT_EQ(settings.settings_colour, PaletteSlot::Text);
}

TEST(FilterChipView, EditedChipShowsItsValueSelectedThenTheTypedText) {
    const std::vector<FilterChip> chips = {ByLanguage{"Node.js"}, BySize{1073741824}};

    // Arguments are the chips, the index of the one to show, the typed text and the index being
    // edited. Here chip 0 is edited, so chip 1 is drawn plainly.
    const ChipView plain = filter_chip_view(chips, 1, "", 0);
    EXPECT_FALSE(plain.editing);
    EXPECT_EQ(plain.value, "Node.js");
    EXPECT_EQ(plain.kind_name, "Language");
    EXPECT_EQ(plain.border, PaletteSlot::Highlight);
    EXPECT_FALSE(plain.value_selected);

    // Until something is typed, the old value stays visible and selected, ready to be replaced by
    // the first key.
    const ChipView edited = filter_chip_view(chips, 1, "", 1);
    EXPECT_TRUE(edited.editing);
    EXPECT_FALSE(edited.shows_typed);
    EXPECT_TRUE(edited.value_selected);
    EXPECT_EQ(edited.value, "Over 1 GB");
    EXPECT_EQ(edited.kind_name, "Size");
    EXPECT_EQ(edited.border, PaletteSlot::TextMuted);

    // Typed text takes the value's place as it stands, without being parsed into "Over 2 GB".
    const ChipView typed = filter_chip_view(chips, 1, "2gb", 1);
    EXPECT_TRUE(typed.shows_typed);
    EXPECT_FALSE(typed.value_selected);
    EXPECT_EQ(typed.value, "2gb");
    // Typing replaces only the edited chip's value.
    EXPECT_EQ(filter_chip_view(chips, 1, "2gb", 0).value, "Node.js");
    // An index past the end gives an empty chip, even when the same index is named as the edited
    // one.
    EXPECT_EQ(filter_chip_view(chips, 2, "", 2).value, "");
}

}  // namespace
}  // namespace vornix

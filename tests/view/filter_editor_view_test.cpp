/*
 * Checks what the filter editor shows: the height of the suggestion list, the hints below it, the
 * texts for an empty list and the single suggestion rows. Two modes run through the tests. Without
 * an edited chip the editor adds filters; with one it offers replacements for that chip, which
 * changes the hints, the empty text and the row marked as current.
 */
#include "view/filter_editor_view.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace vornix {
namespace {

// The height is 62 times the count plus 20, up to 380: three rows give 206, five give 330, and six
// would give 392 and are capped. An empty list is the exception, with 96 instead of 20. The
// largest possible count has to stay at the cap too.
TEST(SuggestionListHeight, SixtyTwoPerRowPlusTwentyCappedAtThreeEighty) {
    const struct {
        std::size_t count;
        double height;
    } cases[] = {
        {0, 96},  {1, 82},  {3, 206},    {5, 330},
        {6, 380}, {7, 380}, {1000, 380}, {std::numeric_limits<std::size_t>::max(), 380},
    };
    for (const auto& c : cases) EXPECT_EQ(suggestion_list_height(c.count), c.height) << c.count;
}

TEST(SuggestionCountText, NoMatchesOneItemOrMany) {
    EXPECT_EQ(suggestion_count_text(0), "no matches");
    EXPECT_EQ(suggestion_count_text(1), "1 item");
    EXPECT_EQ(suggestion_count_text(2), "2 items");
}

TEST(FilterEditor, AddingHintsAndClearFiltersOnlyWithChips) {
    using Kind = HintPart::Kind;
    const FilterEditorView bare =
        filter_editor_view({.suggestion_count = 3, .has_items = true, .names = MAC_NAMES});
    EXPECT_FALSE(bare.editing);
    EXPECT_FALSE(bare.shows_clear_filters);
    EXPECT_EQ(bare.list_height, 206);
    // With suggestions to list, no empty text is set.
    EXPECT_EQ(bare.empty_text, "");
    const std::vector<HintPart> adding = {
        {Kind::Badge, "\u21B5"},        {Kind::Text, "add filter"},  {Kind::Separator, "\u00B7"},
        {Kind::Badge, "\u2318 \u21B5"}, {Kind::Text, "add & close"}, {Kind::Separator, "\u00B7"},
        {Kind::Badge, "\u2191\u2193"},  {Kind::Text, "navigate"}};
    EXPECT_EQ(bare.hints, adding);
    // Elsewhere the command key reads as the platform writes it, in the same one badge.
    std::vector<HintPart> linux_adding = adding;
    // Entry 3 is the badge for "add & close", the only hint here that depends on the platform. The
    // call below passes no suggestions or items, so the hints must not depend on those either.
    linux_adding[3].text = "Ctrl+\u21B5";
    EXPECT_EQ(filter_editor_view({.names = LINUX_NAMES}).hints, linux_adding);

    const std::vector<FilterChip> chips = {ByText{"x"}};
    EXPECT_TRUE(filter_editor_view({.chips = chips, .suggestion_count = 1}).shows_clear_filters);
}

TEST(FilterEditor, EditingNamesTheKindLowerCased) {
    using Kind = HintPart::Kind;
    const std::vector<FilterChip> chips = {ByText{"x"}, ByLastUsed{30}};
    const FilterEditorView view =
        filter_editor_view({.chips = chips, .editing_chip = 1, .suggestion_count = 2});
    // Index 1 picks the second chip, ByLastUsed, and its kind appears in lower case within the
    // label. Two chips exist, yet "clear filters" stays hidden while one of them is being edited.
    EXPECT_TRUE(view.editing);
    EXPECT_EQ(view.edited_index, 1u);
    EXPECT_EQ(view.editing_label, "Editing last used");
    EXPECT_FALSE(view.shows_clear_filters);
    const std::vector<HintPart> editing = {
        {Kind::Badge, "\u21B5"},       {Kind::Text, "replace"},  {Kind::Separator, "\u00B7"},
        {Kind::Badge, "\u2191\u2193"}, {Kind::Text, "navigate"}, {Kind::Separator, "\u00B7"},
        {Kind::Badge, "Esc"},          {Kind::Text, "cancel"}};
    EXPECT_EQ(view.hints, editing);

    // An index that names no chip leaves the label bare.
    EXPECT_EQ(filter_editor_view({.chips = chips, .editing_chip = 5}).editing_label, "Editing ");
}

TEST(FilterEditor, EmptyListTexts) {
    const std::vector<FilterChip> chips = {BySize{1073741824}};
    // Whether there are items is asked first: without them the advice to scan is the same when
    // adding and when editing. Only with items does the mode choose the text.
    EXPECT_EQ(filter_editor_view({}).empty_text, "Scan first, then filter the results here.");
    EXPECT_EQ(filter_editor_view({.chips = chips, .editing_chip = 0}).empty_text,
              "Scan first, then filter the results here.");
    EXPECT_EQ(filter_editor_view({.has_items = true}).empty_text, "No more filters to add.");
    EXPECT_EQ(filter_editor_view({.chips = chips, .editing_chip = 0, .has_items = true}).empty_text,
              "Nothing to swap in. Try a value like 2gb or 45d.");
    EXPECT_EQ(filter_editor_view({.has_items = true}).list_height, 96);
}

TEST(SuggestionRow, HighlightCurrentCountAndSize) {
    const std::vector<FilterChip> chips = {ByText{"node"}};
    const std::vector<FilterSuggestion> suggestions = {
        {ByText{"node"}, 1, 1536},
        {ByLanguage{"Node.js"}, 0, 0},
        {BySize{2147483648}, 4, 4096},
    };

    // The first number is the highlighted row, the second the edited chip and the last the row
    // being built. Row 0 is current because its filter equals chip 0, the text "node"; the
    // highlight is on row 2.
    const SuggestionRowView current = suggestion_row_view(suggestions, 2, chips, 0, 0);
    EXPECT_TRUE(current.current);
    EXPECT_EQ(current.current_text, "current");
    EXPECT_EQ(current.enter_badge, "");
    EXPECT_FALSE(current.highlighted);
    EXPECT_EQ(current.value, "\u201Cnode\u201D");
    EXPECT_EQ(current.kind_name, "Text");
    EXPECT_EQ(current.count_text, "1 item");
    EXPECT_EQ(current.size_text, "1.50 KB");
    EXPECT_EQ(current.value_border, PaletteSlot::Divider);

    const SuggestionRowView none = suggestion_row_view(suggestions, 2, chips, 0, 1);
    EXPECT_FALSE(none.current);
    // A count of zero is put into words, but the size is left empty rather than shown as zero
    // bytes.
    EXPECT_EQ(none.count_text, "no matches");
    EXPECT_EQ(none.size_text, "");

    const SuggestionRowView highlighted = suggestion_row_view(suggestions, 2, chips, 0, 2);
    EXPECT_TRUE(highlighted.highlighted);
    EXPECT_EQ(highlighted.enter_badge, "\u21B5");
    EXPECT_EQ(highlighted.current_text, "");
    EXPECT_EQ(highlighted.value_border, PaletteSlot::Border);
    // 2147483648 is 2 times 1024 to the third power, hence 2 GB.
    EXPECT_EQ(highlighted.value, "Over 2 GB");
    EXPECT_EQ(highlighted.count_text, "4 items");

    // Not editing, or editing an index past the end: nothing is current.
    EXPECT_FALSE(suggestion_row_view(suggestions, std::nullopt, chips, std::nullopt, 0).current);
    EXPECT_FALSE(suggestion_row_view(suggestions, std::nullopt, chips, 3, 0).current);
    // Row 3 lies just past the three suggestions and gives an empty row, even though the highlight
    // names it too.
    EXPECT_EQ(suggestion_row_view(suggestions, 3, chips, 0, 3).value, "");
}

}  // namespace
}  // namespace vornix

/*
 * Holds the window's geometry as compile-time constants, grouped by area from the window itself
 * down to the shared widgets. Lengths written as multiples of REM follow it, while the others,
 * including the text sizes, are plain numbers that stay put when REM changes. Some values are
 * repeated under several names rather than derived from one another, such as the two maximum
 * widths of 760, so a change to one does not reach its partner.
 */
#pragma once
// Every length, text size, weight and opacity of the main window, in logical pixels at 16 px
// per rem, so that the QML views and the tests read one source. Plain constants; any thread.

namespace vornix::layout {

// A factor for the lengths below: 1.5 * REM is 24 and 0.75 * REM is 12.
inline constexpr double REM = 16;

// Font families compiled into the program.
inline constexpr const char* FONT_SANS = "Geist";            // the window's base, set on the root
// These are family names, not file names. Qt substitutes another font when a name matches no
// registered family, so a misspelling shows up as a changed look rather than a failure.
inline constexpr const char* FONT_MONO = "Geist Mono";       // key hints, sizes and counts
inline constexpr const char* FONT_SERIF = "IBM Plex Serif";  // headings

// Window.
inline constexpr double WINDOW_WIDTH = 1200;
inline constexpr double WINDOW_HEIGHT = 800;
// At this width two header sides of 190, two paddings of 24 and two gaps of 24 take 476, leaving
// 484 for a search field between them. At the initial 1200 they leave 724, still under
// SEARCH_MAX_WIDTH.
inline constexpr double WINDOW_MIN_WIDTH = 960;
// The header and footer take 76 + 56 = 132 of this, which leaves 448 for the body before any
// banner, about eleven result rows.
inline constexpr double WINDOW_MIN_HEIGHT = 580;
inline constexpr double WINDOW_BUTTONS_X = 18;
inline constexpr double WINDOW_BUTTONS_Y = 22;
inline constexpr double ROOT_TEXT_SIZE = 14;

// Header bar.
inline constexpr double HEADER_HEIGHT = 76;
inline constexpr double HEADER_PADDING_X = 1.5 * REM;
inline constexpr double HEADER_PADDING_TOP = 14;
inline constexpr double HEADER_GAP = 1.5 * REM;
inline constexpr double HEADER_SIDE_WIDTH = 190;  // the mark area and the action area
inline constexpr double MARK_GAP = 0.5 * REM;
// Inside a HEADER_SIDE_WIDTH of 190 this leaves 126; the logo and MARK_GAP take 30 more, so the
// title has 96 before it outgrows the area.
inline constexpr double MARK_PADDING_LEFT = 64;  // clears the window buttons
inline constexpr double LOGO_SIZE = 22;
inline constexpr double TITLE_TEXT_SIZE = 21;
inline constexpr double ACTION_GAP = 1 * REM;
inline constexpr double SETTINGS_LINK_TEXT_SIZE = 13.5;
inline constexpr double SETTINGS_LINK_UNDERLINE = 1;

// Search field.
inline constexpr double SEARCH_MAX_WIDTH = 760;
// Must stay above CHIP_HEIGHT: inside the two 1 px borders there are 44, so a chip of 32 has 6
// above and below it when centred.
inline constexpr double SEARCH_HEIGHT = 46;
inline constexpr double SEARCH_PADDING_LEFT = 1 * REM;
inline constexpr double SEARCH_PADDING_RIGHT = 0.75 * REM;
inline constexpr double SEARCH_GAP = 0.5 * REM;
inline constexpr double SEARCH_RADIUS = 12;
inline constexpr double SEARCH_BORDER = 1;
inline constexpr double SEARCH_MARK_TEXT_SIZE = 17;
inline constexpr double SEARCH_MARK_MARGIN_RIGHT = 0.25 * REM;
inline constexpr double SEARCH_TEXT_SIZE = 15;
inline constexpr double PLACEHOLDER_MARGIN_LEFT = 6;
// With CARET_MARGIN_LEFT the caret takes up 2.5 beside the typed text.
inline constexpr double CARET_WIDTH = 1.5;
inline constexpr double CARET_HEIGHT = 18;
inline constexpr double CARET_MARGIN_LEFT = 1;
inline constexpr double SEARCH_STATUS_TEXT_SIZE = 12.5;
inline constexpr double CLEAR_FILTERS_TEXT_SIZE = 12.5;

// Filter chip in the search field.
inline constexpr double CHIP_HEIGHT = 32;
inline constexpr double CHIP_PADDING_LEFT = 9;
inline constexpr double CHIP_PADDING_RIGHT = 4;
inline constexpr double CHIP_GAP = 6;
inline constexpr double CHIP_RADIUS = 7;
inline constexpr double CHIP_BORDER = 1;
inline constexpr double CHIP_VALUE_TEXT_SIZE = 13.5;
// Weights are whole numbers on the usual font scale, where 400 is regular and 700 bold, hence int
// rather than double.
inline constexpr int CHIP_VALUE_WEIGHT = 500;
inline constexpr double CHIP_CARET_HEIGHT = 16;
inline constexpr double CHIP_VALUE_PADDING_X = 1;
inline constexpr double CHIP_VALUE_RADIUS = 3;
// A factor, not a final alpha: a palette colour at alpha 0.8 ends up at 0.28.
inline constexpr double CHIP_SELECTION_ALPHA = 0.35;  // times Palette.text_muted's alpha
inline constexpr double CHIP_KIND_TEXT_SIZE = 11.5;
inline constexpr double CHIP_REMOVE_SIZE = 20;
inline constexpr double CHIP_REMOVE_RADIUS = 5;

// Filter editor.
inline constexpr double BACKDROP_TOP = 66;
inline constexpr double BACKDROP_PADDING_X = 1.5 * REM;
inline constexpr double BACKDROP_GAP = 1.5 * REM;
inline constexpr double BACKDROP_ALPHA = 0.45;  // times Palette.background's alpha
// Equals HEADER_SIDE_WIDTH, as the padding and gap above equal the header's and PANEL_MAX_WIDTH
// equals SEARCH_MAX_WIDTH. Keep these pairs equal for the panel to share the search field's
// horizontal extent.
inline constexpr double BACKDROP_SPACER_WIDTH = 190;
inline constexpr double HINT_LINE_HEIGHT = 40;
inline constexpr double HINT_LINE_PADDING_X = 1 * REM;
inline constexpr double HINT_LINE_GAP = 0.5 * REM;
inline constexpr double HINT_LINE_TEXT_SIZE = 12.5;
inline constexpr double EDITING_LABEL_GAP = 0.75 * REM;
inline constexpr double SHOW_RESULTS_GAP = 0.5 * REM;
inline constexpr int SHOW_RESULTS_WEIGHT = 500;
inline constexpr double PANEL_MAX_WIDTH = 760;
inline constexpr double PANEL_MARGIN_TOP = 6;
inline constexpr double PANEL_RADIUS = 12;
inline constexpr double PANEL_BORDER = 1;
// Two shadow layers, black at 10 % alpha: offset y, blur, spread.
inline constexpr double PANEL_SHADOW_ALPHA = 0.1;
inline constexpr double PANEL_SHADOW_1_Y = 10;
inline constexpr double PANEL_SHADOW_1_BLUR = 15;
// A negative spread shrinks the layer before it is blurred: under a panel 760 wide this one is 754
// wide and the second 752, so the shadow shows mostly below the panel.
inline constexpr double PANEL_SHADOW_1_SPREAD = -3;
inline constexpr double PANEL_SHADOW_2_Y = 4;
inline constexpr double PANEL_SHADOW_2_BLUR = 6;
inline constexpr double PANEL_SHADOW_2_SPREAD = -4;

// Suggestion list.
inline constexpr double SUGGESTION_ROW_HEIGHT = 62;
// Five rows give 5 * 62 + 20 = 330. Six give 392, which is over the maximum of 380, so from there
// on the list has to scroll. The amount covers the list padding of 8 at top and bottom with 4 to
// spare.
inline constexpr double SUGGESTION_LIST_EXTRA = 20;  // added to the rows' height
inline constexpr double SUGGESTION_LIST_MAX_HEIGHT = 380;
inline constexpr double SUGGESTION_LIST_EMPTY_HEIGHT = 96;
inline constexpr double SUGGESTION_LIST_PADDING = 0.5 * REM;
inline constexpr double SUGGESTION_ROW_PADDING_X = 0.75 * REM;
inline constexpr double SUGGESTION_ROW_GAP = 1 * REM;
inline constexpr double SUGGESTION_ROW_RADIUS = 10;
inline constexpr double SUGGESTION_VALUE_PADDING_X = 12;
inline constexpr double SUGGESTION_VALUE_PADDING_Y = 5;
inline constexpr double SUGGESTION_VALUE_RADIUS = 8;
inline constexpr double SUGGESTION_VALUE_BORDER = 1;
inline constexpr double SUGGESTION_VALUE_TEXT_SIZE = 15;
inline constexpr int SUGGESTION_VALUE_WEIGHT = 500;
inline constexpr double SUGGESTION_KIND_TEXT_SIZE = 12;
inline constexpr double SUGGESTION_CURRENT_TEXT_SIZE = 12.5;
inline constexpr double SUGGESTION_COUNT_TEXT_SIZE = 12.5;
inline constexpr double SUGGESTION_SIZE_WIDTH = 90;
inline constexpr double SUGGESTION_SIZE_TEXT_SIZE = 13;
inline constexpr double SUGGESTION_ENTER_WIDTH = 24;

// Banners.
inline constexpr double BANNER_PADDING_X = 1.5 * REM;
inline constexpr double UPDATE_BANNER_PADDING_Y = 7;
// Two more than the update banner's on each side, so at the shared text size a status banner is 4
// taller.
inline constexpr double STATUS_BANNER_PADDING_Y = 9;
inline constexpr double BANNER_GAP = 0.5 * REM;
inline constexpr double BANNER_BORDER = 1;
inline constexpr double BANNER_TEXT_SIZE = 13;
inline constexpr double BANNER_DOT_SIZE = 6;
inline constexpr double UPDATE_BANNER_TINT_ALPHA = 0.04;  // of Palette.text
inline constexpr double STATUS_BANNER_TINT_ALPHA = 0.08;  // times the tone's alpha

// Selection footer.
inline constexpr double FOOTER_HEIGHT = 56;
inline constexpr double FOOTER_PADDING_X = 1.5 * REM;
inline constexpr double FOOTER_GAP = 1 * REM;
inline constexpr double FOOTER_BORDER = 1;
inline constexpr double FOOTER_SELECTED_TEXT_SIZE = 13.5;
inline constexpr double FOOTER_TARGET_TEXT_SIZE = 12.5;
// A minimum, so a longer label can still widen the button while short ones leave its width
// unchanged.
inline constexpr double CLEAR_BUTTON_MIN_WIDTH = 130;

// Bodies: the list area, the placeholder, the intro and the empty result.
inline constexpr double DIVIDER_WIDTH = 1;
inline constexpr double LIST_PADDING_X = 1.25 * REM;
inline constexpr double LIST_PADDING_Y = 0.5 * REM;
inline constexpr double PLACEHOLDER_GAP = 0.25 * REM;
inline constexpr double CENTRED_BODY_GAP = 1 * REM;
inline constexpr double CENTRED_BODY_PADDING_X = 2 * REM;
inline constexpr double BODY_HEADING_SIZE = 34;
inline constexpr double BODY_SENTENCE_MAX_WIDTH = 520;
inline constexpr double BODY_SENTENCE_TEXT_SIZE = 15;
inline constexpr double BODY_BUTTONS_GAP = 0.5 * REM;
inline constexpr double BODY_BUTTONS_MARGIN_TOP = 0.5 * REM;
// Taller than PUSH_BUTTON_HEIGHT by 6, and its padding of 20 is wider than the usual 14.
inline constexpr double BODY_BUTTON_HEIGHT = 40;
inline constexpr double BODY_BUTTON_PADDING_X = 1.25 * REM;
inline constexpr double INTRO_HINT_MARGIN_TOP = 1 * REM;
inline constexpr double INTRO_HINT_GAP = 0.5 * REM;
inline constexpr double BODY_HINT_TEXT_SIZE = 12.5;
inline constexpr double EMPTY_HINT_MARGIN_TOP = 0.5 * REM;

// Result list rows: headers and items share one height.
inline constexpr double RESULT_ROW_HEIGHT = 40;
// Sets item content 22 further in than the group bar's 12, while the right paddings are equal, so
// right-hand columns can line up.
inline constexpr double ITEM_ROW_PADDING_LEFT = 34;
inline constexpr double ITEM_ROW_PADDING_RIGHT = 12;
inline constexpr double ITEM_ROW_GAP = 12;
inline constexpr double ROW_RADIUS = 8;
inline constexpr double CHECKBOX_CELL_PADDING = 4;
inline constexpr double NAME_CELL_GAP = 8;
inline constexpr int PROJECT_WEIGHT = 500;
inline constexpr double IDLE_TEXT_SIZE = 12.5;
inline constexpr double KEPT_TEXT_SIZE = 12;
inline constexpr double ROW_SIZE_TEXT_SIZE = 13;
// Leaves 8 of the 40 px row free above the bar, which separates a group from the rows before it.
inline constexpr double GROUP_BAR_HEIGHT = 32;  // at the bottom of its row
inline constexpr double GROUP_BAR_PADDING_X = 12;
inline constexpr double GROUP_BAR_GAP = 12;
inline constexpr double GROUP_BAR_TEXT_SIZE = 12.5;
inline constexpr double GROUP_NAME_TEXT_SIZE = 11.5;
inline constexpr int GROUP_NAME_WEIGHT = 600;
inline constexpr double GROUP_TINT_ALPHA = 0.1;  // times the green or yellow alpha

// Detail pane.
inline constexpr double DETAIL_PANE_WIDTH = 400;
inline constexpr double DETAIL_PADDING_X = 32;
inline constexpr double DETAIL_PADDING_Y = 24;
inline constexpr double DETAIL_EMPTY_HEADING_SIZE = 24;
inline constexpr double DETAIL_EMPTY_GAP = 8;
inline constexpr double DETAIL_KIND_TEXT_SIZE = 12.5;
inline constexpr double DETAIL_TITLE_MARGIN_TOP = 4;
inline constexpr double DETAIL_TITLE_GAP = 8;
inline constexpr double DETAIL_TITLE_SIZE = 30;
inline constexpr double DETAIL_SIZE_TEXT_SIZE = 26;
inline constexpr double DETAIL_SIZE_MARGIN_TOP = 12;
inline constexpr double DETAIL_SIZE_MARGIN_BOTTOM = 16;
inline constexpr double DETAIL_VERDICT_TEXT_SIZE = 13;
inline constexpr double DETAIL_VERDICT_MARGIN_BOTTOM = 12;
inline constexpr double DETAIL_HINT_TEXT_SIZE = 12.5;
inline constexpr double DETAIL_ACTIONS_TEXT_SIZE = 13.5;

// Widget builders.
inline constexpr double KEY_BADGE_PADDING_X = 5;
inline constexpr double KEY_BADGE_RADIUS = 4;
inline constexpr double KEY_BADGE_BORDER = 1;
inline constexpr double KEY_BADGE_BORDER_BOTTOM = 2;
inline constexpr double KEY_BADGE_TEXT_SIZE = 11;
// With LEADER_MARGIN_X on both sides, a label and its value stay at least 28 apart.
inline constexpr double LEADER_MIN_WIDTH = 12;
inline constexpr double LEADER_MARGIN_X = 8;
inline constexpr double LEADER_MARGIN_BOTTOM = 4;
inline constexpr double LEADER_BORDER = 1;
inline constexpr double LABELED_VALUE_PADDING_Y = 5;
inline constexpr double LABELED_VALUE_TEXT_SIZE = 13.5;
inline constexpr double TEXT_BUTTON_UNDERLINE = 1;
inline constexpr double SERIF_LINE_HEIGHT = 1.15;  // times the size
inline constexpr double PUSH_BUTTON_HEIGHT = 34;
inline constexpr double PUSH_BUTTON_PADDING_X = 14;
inline constexpr double PUSH_BUTTON_RADIUS = 8;
inline constexpr double PUSH_BUTTON_BORDER = 1;
inline constexpr double PUSH_BUTTON_TEXT_SIZE = 13.5;
inline constexpr int PUSH_BUTTON_WEIGHT = 500;
inline constexpr double PRIMARY_HOVER_OPACITY = 0.85;
inline constexpr double DISABLED_OPACITY = 0.4;
inline constexpr double CHECKBOX_SIZE = 15;
inline constexpr double CHECKBOX_RADIUS = 4;
inline constexpr double CHECKBOX_BORDER = 1;
// Has to fit the 13 px left inside the checkbox's borders.
inline constexpr double CHECKBOX_GLYPH_SIZE = 10;
inline constexpr int CHECKBOX_GLYPH_WEIGHT = 700;
inline constexpr double SHORTCUT_GAP = 4;
inline constexpr double SHORTCUT_PADDING_Y = 5;
inline constexpr double SHORTCUT_PADDING_X = 8;
// Cancels SHORTCUT_PADDING_X, so the text keeps its place while the fill widens by 8 on each side;
// change the two together.
inline constexpr double SHORTCUT_MARGIN_X = -8;  // its hover fill reaches past the lines above
inline constexpr double SHORTCUT_RADIUS = 6;

}  // namespace vornix::layout

#pragma once
// The window's sizes that more than one place lays out by, each set here alone: the window's
// own, read by the shell that opens it; those the header and the filter editor share; and the
// suggestion rows' height, from which the list box's height is computed. QML reads them through
// the Metrics singleton. Logical pixels; constants.

#include <string_view>

namespace vornix {

struct WindowSize {
    int width = 0;
    int height = 0;
};

inline constexpr std::string_view WINDOW_TITLE = "Vornix";
inline constexpr WindowSize MAIN_WINDOW_SIZE{1200, 800};
inline constexpr WindowSize MIN_WINDOW_SIZE{960, 580};

// The header's left and right padding and the gap between its three areas; the filter
// editor's backdrop repeats them so that its panel sits under the search field.
inline constexpr int HEADER_MARGIN = 24;
// The mark area and the action area of the header, and the editor's spacers beside its panel.
inline constexpr int HEADER_SIDE_WIDTH = 190;
// The search field's maximum width, and the filter editor panel's.
inline constexpr int SEARCH_FIELD_MAX_WIDTH = 760;
// The filter editor's backdrop starts this far from the window's top, over the header's lower
// part.
inline constexpr int FILTER_EDITOR_TOP = 66;

// Every suggestion row has this height, so the list box's height follows from their number.
inline constexpr int SUGGESTION_ROW_HEIGHT = 62;

}  // namespace vornix

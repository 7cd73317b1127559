#pragma once
// The stages that every frame of the main window runs before anything is drawn, in order: the
// palette and the dark flag, the list rows with the cursor repair, and in search mode the
// filter suggestions. Main thread only. The controller hands in the main view's fields; the
// items are gathered once and shared by the stages.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "scanner/drives.hpp"
#include "view/filter_chip.hpp"
#include "view/filter_suggestions.hpp"
#include "view/list_rows.hpp"
#include "view/palette.hpp"
#include "view/view_item.hpp"

namespace vornix {

// What a frame reads of the main view.
struct FrameInputs {
    std::string_view mode;  // Settings.mode
    WindowAppearance appearance;
    std::span<const ViewItem> items;
    std::span<const FilterChip> chips;
    bool search_mode = false;
    std::string_view query;
    std::optional<std::size_t> editing_chip;
    std::span<const Drive> drives;
    // While a scan runs the items change with every poll; once it has ended, a frame that
    // finds them changed works out, with a memo, what search mode will need of them.
    bool scanning = false;
};

// The fields of the main view that a frame writes (the cursor and the highlight are read too).
struct FrameOutputs {
    bool& dark;
    std::vector<ListRow>& list_rows;
    std::optional<std::size_t>& cursor;
    // Outside search mode only a list that has just settled writes them: those the editor
    // opens with.
    std::vector<FilterSuggestion>& suggestions;
    std::optional<std::size_t>& highlighted_suggestion;
};

class FrameMemo;

// Returns the frame's palette for the renderers.
Palette run_view_frame_stages(const FrameInputs& inputs, const FrameOutputs& outputs);

// The same, redoing only what changed since the last frame run with `memo`; the outputs must
// be those of that frame, as the frame stages left them.
Palette run_view_frame_stages(const FrameInputs& inputs, const FrameOutputs& outputs,
                              FrameMemo& memo);

}  // namespace vornix

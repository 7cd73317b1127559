/*
 * Binds the view's fields to the shared frame stages, which read the inputs, write the outputs in
 * place and keep their memo in the view between frames.
 */
#include "app/frame_stages.hpp"

#include "view/frame_memo.hpp"
#include "view/frame_stages.hpp"

namespace vornix {

Palette run_frame_stages(Vornix& view) {
    // Filled by position, so the order matters.
    const FrameInputs inputs{
        view.settings.mode, view.shell->appearance(), view.items,  view.chips,   view.search_mode,
        view.query,         view.editing_chip,        view.drives, view.scanning};
    const FrameOutputs outputs{view.dark, view.list_rows, view.cursor, view.suggestions,
                               view.highlighted_suggestion};
    return run_view_frame_stages(inputs, outputs, view.frame_memo);
}

}  // namespace vornix

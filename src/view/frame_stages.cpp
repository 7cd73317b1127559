/*
 * Sets the frame's palette and dark flag, then lets the memo update rows and suggestions; without
 * a caller's memo, a temporary one carries nothing over.
 */
#include "view/frame_stages.hpp"

#include "view/frame_memo.hpp"

namespace vornix {

Palette run_view_frame_stages(const FrameInputs& inputs, const FrameOutputs& outputs) {
    FrameMemo memo;
    return run_view_frame_stages(inputs, outputs, memo);
}

Palette run_view_frame_stages(const FrameInputs& inputs, const FrameOutputs& outputs,
                              FrameMemo& memo) {
    const Palette palette = theme_palette(inputs.mode, inputs.appearance, outputs.dark);
    memo.run(inputs, outputs);
    return palette;
}

}  // namespace vornix

#pragma once
// The state-writing stages of every frame, in order: the palette and the dark flag, the list
// rows with the cursor repair, and the filter suggestions (in search mode, and once as a list
// settles). request_redraw runs them before it tells the shell, so the shell finds them done;
// running them again changes nothing. Main thread.

#include "app/main_view.hpp"
#include "view/palette.hpp"

namespace vornix {

// Writes `dark`, `list_rows`, `cursor` and (in search mode, or as a list settles)
// `suggestions` and `highlighted_suggestion`; returns the frame's palette.
Palette run_frame_stages(Vornix& view);

}  // namespace vornix

#pragma once
// The result poll: every UI_POLL_INTERVAL (a pause after each pass) it moves the window scan's
// new finds and progress into the view, applies the events the jobs posted, and then relaunches
// after an installed update or asks for a redraw when anything changed. It is the only reader
// of the window's scan and of the job queue. Main thread.

#include "app/main_view.hpp"

namespace vornix {

// Schedules the first pass UI_POLL_INTERVAL from now; each pass schedules the next while the
// view exists.
void start_poll_loop(ViewRef view);

// One pass.
void poll_background_results(Vornix& view);

// Applies one job result to the view (without saving a redraw for it).
void apply_job_event(Vornix& view, JobEvent& event);

}  // namespace vornix

#pragma once
// The update banner's and the about section's commands. They move the update state forward and
// start the check or install job; the poll applies the results. Main thread.

#include "app/main_view.hpp"

namespace vornix {

// Installs the offered version; outside an application bundle it opens the download page
// instead and leaves the offer shown. Nothing unless an update is available.
void install_available_update(Vornix& view);
void on_update_now(Vornix& view);

// Refused (no redraw) while a check or an install runs.
void check_for_updates_now(Vornix& view);
void on_check_for_updates(Vornix& view);

void dismiss_update_banner(Vornix& view);

}  // namespace vornix

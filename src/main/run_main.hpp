#pragma once

namespace vornix {

// Picks the mode from the first argument after the program's path: "--scan" and
// "--auto-clean" run headless on the main thread and return the exit status; anything else
// opens the window.
int run_main(int argc, char** argv);

}  // namespace vornix

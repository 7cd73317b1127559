#pragma once
// Window mode: starts the Qt application, loads the bundled fonts, installs the Quit action
// (Ctrl+Q and Meta+Q, wherever the focus is) with the "Vornix" menu, opens the main window
// over `folders` and runs the event loop until the application quits. Main thread; once.

#include <vector>

#include "common/path.hpp"

namespace vornix {

int run_window(int argc, char** argv, const std::vector<Path>& folders);

}  // namespace vornix

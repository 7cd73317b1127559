#pragma once
// Window mode: starts the Qt application, loads the bundled fonts, installs the Quit action
// (Ctrl+Q and Meta+Q, wherever the focus is) with the "Vornix" menu, opens the main window
// over `folders` and runs the event loop until the application quits. Main thread; once.
//
// Returns 1 only when the window could not open (no view was made, so nothing runs beside the
// main thread). Otherwise it does not return: once the application has quit and Qt has torn
// down, it flushes the output and ends the process without static destructors, because scan
// workers and jobs are abandoned with the process and may still be using objects that those
// destructors would free. A platform that cannot start (no display, a display nothing
// answers, a platform plugin that fails) ends the process with NO_WINDOW_LINES on standard
// error and status 1, instead of Qt's abort.

#include <string_view>
#include <vector>

#include "common/path.hpp"

namespace vornix {

inline constexpr std::string_view NO_WINDOW_LINES =
    "vornix: the window could not open: no display could be reached\n"
    "vornix: --scan and --auto-clean run without a display\n";

int run_window(int argc, char** argv, const std::vector<Path>& folders);

}  // namespace vornix

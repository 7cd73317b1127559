// The window as a module of its own: the executable loads it only in window mode, so the
// headless modes never map Qt's libraries (they would add a third to a scan's start-up time and
// about 25 MiB of resident pages).
#include <vector>

#include "gui/launch.hpp"
#include "gui/window_module.hpp"

extern "C" __attribute__((visibility("default"))) int vornix_run_window(
    int argc, char** argv, const std::vector<vornix::Path>* folders) {
    return vornix::run_window(argc, argv, *folders);
}

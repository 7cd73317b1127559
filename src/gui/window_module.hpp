#pragma once
// The one entry of the window module (libvornix_window.so beside the executable), looked up by
// this name; `folders` outlives the call. It returns only when the window could not open: once
// the window has run, the module ends the process itself (gui/launch.hpp). Main thread; once.

#include <vector>

#include "common/path.hpp"

inline constexpr const char* VORNIX_WINDOW_MODULE = "libvornix_window.so";
inline constexpr const char* VORNIX_WINDOW_ENTRY = "vornix_run_window";

using VornixRunWindow = int (*)(int argc, char** argv, const std::vector<vornix::Path>* folders);

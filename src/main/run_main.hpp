#pragma once

#include <string>
#include <vector>

#include "common/path.hpp"

namespace vornix {

// The arguments that name existing folders, in order; the others are dropped without a word.
std::vector<Path> existing_folders(const std::vector<std::string>& args);

// Picks the mode from the first argument after the program's path: "--scan" and
// "--auto-clean" run headless on the main thread and return the exit status; anything else
// opens the window.
int run_main(int argc, char** argv);

}  // namespace vornix

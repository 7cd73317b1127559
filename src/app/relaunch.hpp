#pragma once
// Opening the new version after an installed update: a detached /bin/sh waits for this process
// to end, removes the parked old bundle and opens the bundle path. Main thread.

#include <sys/types.h>

#include <string>
#include <vector>

#include "common/path.hpp"

namespace vornix {

// Waits for `pid` to end, checking every 0.2 seconds, then removes "$1" and opens "$2".
std::string relaunch_script(pid_t pid);

// The arguments of /bin/sh for relaunching `bundle` once process `pid` has ended: the paths
// travel as "$1" and "$2", never inside the script text.
std::vector<std::string> relaunch_arguments(pid_t pid, const Path& bundle);

// Starts the shell for the running bundle without waiting for it; nothing outside a bundle, and
// a shell that cannot start is ignored.
void start_relaunch_shell();

}  // namespace vornix

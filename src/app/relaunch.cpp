#include "app/relaunch.hpp"

#include <unistd.h>

#include "platform/process.hpp"
#include "update/update_install.hpp"

namespace vornix {

std::string relaunch_script(pid_t pid) {
    return "while kill -0 " + std::to_string(pid) +
           " 2>/dev/null; do sleep 0.2; done; rm -rf \"$1\"; open \"$2\"";
}

std::vector<std::string> relaunch_arguments(pid_t pid, const Path& bundle) {
    return {"-c", relaunch_script(pid), "sh", old_bundle_path(bundle), bundle};
}

void start_relaunch_shell() {
    if (const std::optional<Path> bundle = locate_app_bundle()) {
        // Failing to start leaves the new version in place, just not opened.
        (void)spawn_detached("/bin/sh", relaunch_arguments(::getpid(), *bundle));
    }
}

}  // namespace vornix

#include "main/run_main.hpp"

#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "gui/window_module.hpp"
#include "main/headless_auto_clean.hpp"
#include "main/headless_scan.hpp"
#include "platform/executable.hpp"

namespace vornix {

std::vector<Path> existing_folders(const std::vector<std::string>& args) {
    std::vector<Path> folders;
    for (const std::string& arg : args) {
        std::error_code error;
        if (!arg.empty() && std::filesystem::is_directory(arg, error)) folders.push_back(arg);
    }
    return folders;
}

namespace {

// Loads the window module beside the executable and runs the window; the headless modes never
// load it. A module that cannot be loaded ends the program with status 1, as a window that
// cannot open does.
int run_window_module(int argc, char** argv, const std::vector<Path>& folders) {
    const Result<Path> executable = running_executable_path();
    std::string problem;
    if (executable) {
        const std::filesystem::path module =
            std::filesystem::path(*executable).parent_path() / VORNIX_WINDOW_MODULE;
        if (void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (auto entry =
                    reinterpret_cast<VornixRunWindow>(::dlsym(handle, VORNIX_WINDOW_ENTRY)))
                return entry(argc, argv, &folders);
        }
        const char* error = ::dlerror();
        problem = error != nullptr ? error : "the module has no window";
    } else {
        problem = executable.error();
    }
    std::fprintf(stderr, "vornix: the window could not be loaded: %s\n", problem.c_str());
    return 1;
}

}  // namespace

int run_main(int argc, char** argv) {
    // Arguments stay bytes: a folder whose name is not valid UTF-8 is still scanned as given.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // A closed output pipe ends the listing quietly instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);

    if (!args.empty() && args.front() == "--auto-clean") {
        return run_headless_auto_clean(args, stdout);
    }
    if (!args.empty() && args.front() == "--scan") {
        return run_headless_scan(std::vector<Path>(args.begin() + 1, args.end()), stdout);
    }
    return run_window_module(argc, argv, existing_folders(args));
}

}  // namespace vornix

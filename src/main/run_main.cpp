#include "main/run_main.hpp"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "gui/launch.hpp"
#include "main/headless_auto_clean.hpp"
#include "main/headless_scan.hpp"

namespace vornix {

std::vector<Path> existing_folders(const std::vector<std::string>& args) {
    std::vector<Path> folders;
    for (const std::string& arg : args) {
        std::error_code error;
        if (!arg.empty() && std::filesystem::is_directory(arg, error)) folders.push_back(arg);
    }
    return folders;
}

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
    return run_window(argc, argv, existing_folders(args));
}

}  // namespace vornix

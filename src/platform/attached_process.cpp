/*
 * Starts a child, blocks until that child ends and turns its wait status into an exit code or an
 * absent value.
 */
#include "platform/attached_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "common/os_error.hpp"

extern char** environ;

namespace vornix {

Result<std::optional<int>> run_attached(const std::string& program,
                                        const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    // The pointers borrow the callers' strings, which outlive the call; the null marks the end of
    // the list.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (rc != 0) return Error{os_error_text(rc)};

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return Error{last_os_error_text()};
    }
    // A child that exits with 3 gives 3; one ended by SIGKILL has no exit code and gives the
    // absent value.
    if (WIFEXITED(status)) return std::optional<int>{WEXITSTATUS(status)};
    return std::optional<int>{};
}

}  // namespace vornix

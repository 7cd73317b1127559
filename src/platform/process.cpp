/*
 * Starts programs with posix_spawnp in three ways: captured, attached and detached. Each checks
 * the command for NUL bytes first, then builds the argument list and spawns. The captured way also
 * joins the child to two pipes, which must be emptied before the child is waited for. The attached
 * way only waits, and the detached way returns at once.
 */
#include "platform/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "common/os_error.hpp"
#include "platform/file_system.hpp"

extern char** environ;

namespace vornix {

namespace {

// Owns the spawn actions, so that each early return releases them. Copying is barred because two
// owners would destroy the same actions twice.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

// The pointers borrow from `program` and `arguments`, so both must outlive the spawn call. The
// const_cast only meets posix_spawnp's signature, which does not change the strings. Two extra
// places are reserved for the program name and the closing null.
std::vector<char*> make_argv(const std::string& program,
                             const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Reads both pipes until each reaches its end, so neither child stream can fill up and block.
void drain(int out_fd, int err_fd, std::string& out, std::string& err) {
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open_count = 2;
    char buffer[65536];
    while (open_count > 0) {
        // Waits without a time limit, so a child that keeps its output open and silent holds the
        // caller here.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // Tests for any event, not just POLLIN: a closed writer may show up as POLLHUP alone,
            // and only the read that then returns 0 ends that stream.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll passes over negative descriptors, so the finished stream is left out while
                // the other is still read. The descriptor itself stays open for the caller to
                // close.
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
}

// A program name or argument holding NUL would reach the program cut short.
Status check_command(const std::string& program, const std::vector<std::string>& arguments) {
    if (Status usable = check_system_path(program); !usable) return usable;
    for (const auto& a : arguments) {
        if (Status usable = check_system_path(a); !usable) return usable;
    }
    return {};
}

}  // namespace

Result<ProcessOutput> run_process(const std::string& program,
                                  const std::vector<std::string>& arguments) {
    // Done before the pipes exist, so a refusal leaves nothing to close.
    if (Status usable = check_command(program, arguments); !usable) return Error{usable.error()};
    int out_pipe[2], err_pipe[2];
    // Close-on-exec keeps these ends out of children that other threads start meanwhile; such a
    // child would hold a write end open and delay the end of the stream. The copies made by dup2
    // as 1 and 2 do not carry the flag, so this child keeps them.
    if (pipe2(out_pipe, O_CLOEXEC) != 0) return Error{last_os_error_text()};
    if (pipe2(err_pipe, O_CLOEXEC) != 0) {
        // Saved before the closes, which may change errno.
        const std::string text = last_os_error_text();
        close(out_pipe[0]);
        close(out_pipe[1]);
        return Error{text};
    }
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(actions.get(), err_pipe[1], 2);

    auto argv = make_argv(program, arguments);
    pid_t pid = 0;
    const int rc =
        posix_spawnp(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    // The child has its own copies by now. With the parent's write ends still open the pipes would
    // never reach their end, and drain would wait forever.
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (rc != 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        return Error{os_error_text(rc)};
    }

    ProcessOutput output;
    // Comes before waitpid: a child blocked on a full pipe could not exit, and both sides would
    // wait for each other.
    drain(out_pipe[0], err_pipe[0], output.standard_output, output.standard_error);
    close(out_pipe[0]);
    close(err_pipe[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return Error{last_os_error_text()};
    }
    // After an end by signal the field is left absent, so success() is false.
    if (WIFEXITED(status)) output.exit_code = WEXITSTATUS(status);
    return output;
}

// Needs no pipes and no draining, since the child writes straight to the inherited output streams;
// only standard input is replaced.
Result<std::optional<int>> run_attached(const std::string& program,
                                        const std::vector<std::string>& arguments) {
    if (Status usable = check_command(program, arguments); !usable) return Error{usable.error()};
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    auto argv = make_argv(program, arguments);
    pid_t pid = 0;
    const int rc =
        posix_spawnp(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    if (rc != 0) return Error{os_error_text(rc)};
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return Error{last_os_error_text()};
    }
    if (WIFEXITED(status)) return std::optional<int>{WEXITSTATUS(status)};
    return std::optional<int>{};
}

// Success means only that the program was started; how it ends is not reported.
Status spawn_detached(const std::string& program, const std::vector<std::string>& arguments) {
    if (Status usable = check_command(program, arguments); !usable) return usable;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session, so that it outlives the program that started it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    auto argv = make_argv(program, arguments);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // The attributes are already released here, on success and failure alike.
    if (rc != 0) return Error{os_error_text(rc)};
    return {};
}

}  // namespace vornix

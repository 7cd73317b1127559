/*
 * Forks a child that moves to its own mount namespace, runs the test's body there and sends its
 * text back through a pipe. Mounts made with mount_here or mount_file_here belong inside that
 * body. The parent gets the text of the body, or an absent result when the child does not exit
 * with 0.
 */
#include "support/mount_namespace.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

#include "common/os_error.hpp"
#include "platform/file_io.hpp"
#include "support/temp_tree.hpp"

namespace vornix::test {

std::optional<std::string> in_own_mount_namespace(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        bool ok = ::unshare(CLONE_NEWNS) == 0;
        // A process that may not unshare mounts directly gains that right in a new user namespace,
        // where the maps make the caller's ids 0. An unprivileged process must deny setgroups
        // before it may write gid_map.
        if (!ok && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            write_text("/proc/self/setgroups", "deny");
            write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
            write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
            ok = true;
        }
        // With private propagation on the whole tree, mounts made here do not spread back where
        // "/" is shared.
        if (!ok || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(2);
        std::string out;
        try {
            out = body();
        } catch (const std::exception& e) {
            out = std::string("failed: ") + e.what();
        }
        write_all(fds[1], out);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    // Draining the pipe before waitpid matters: a child with more text than the pipe holds would
    // otherwise block in its write while the parent waits for it. End of file comes only because
    // the parent has closed its own write end.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

std::string mount_here(const std::string& at, const char* bind_from) {
    mkdirp(at);
    const int done = bind_from == nullptr
                         ? ::mount("none", at.c_str(), "tmpfs", 0, "size=16m")
                         : ::mount(bind_from, at.c_str(), nullptr, MS_BIND, nullptr);
    return done == 0 ? std::string() : "mount at " + at + ": " + last_os_error_text();
}

std::string mount_file_here(const std::string& at, const char* from) {
    if (::mount(from, at.c_str(), nullptr, MS_BIND, nullptr) == 0) return {};
    return "mount at " + at + ": " + last_os_error_text();
}

}  // namespace vornix::test

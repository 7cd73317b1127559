/*
 * Runs a child program with its output captured, and keeps the vornix binary from working outside
 * a test's sandbox. run_vornix settles HOME and checks the scan or auto-clean arguments, throwing
 * std::logic_error before a process is started, and then hands over to run_program. run_program
 * builds the environment and argument arrays, spawns the child with its output on two pipes, reads
 * both to their end and only then collects the exit status.
 */
#include "support/run_program.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>

#include "store/settings.hpp"

extern char** environ;

namespace vornix::test {

namespace {

// Returns at the end of the pipe, which comes when the last copy of its write end is closed, or at
// a read error, with the text received up to then.
std::string read_all(int fd) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            return text;
        }
    }
}

// Judges the text of the path alone. An empty name is refused, and two dots anywhere refuse a
// relative one, so even "a..b" is turned down.
bool inside_sandbox(const TempDir& sandbox, const std::string& folder) {
    if (folder.empty()) return false;
    if (folder[0] != '/') {
        // Relative to the sandbox, the working folder; ".." could climb out of it.
        return folder.find("..") == std::string::npos;
    }
    return sandbox.contains(folder);
}

// An auto-clean over an empty folder list walks every drive and clears what it finds, so it is
// refused unless the settings the program will read name only folders inside the sandbox.
void refuse_unsafe_auto_clean(const TempDir& sandbox, const std::string& home) {
    const std::string file = home + "/Library/Application Support/Vornix/auto.json";
    // read_text gives an empty text for a missing file, so that case goes through parse_settings
    // as well.
    const std::optional<Settings> settings = parse_settings(read_text(file));
    if (!settings || settings->folders.empty()) {
        throw std::logic_error("refused: an auto-clean without folders walks every drive");
    }
    for (const std::string& folder : settings->folders) {
        if (!inside_sandbox(sandbox, folder)) {
            throw std::logic_error("refused: auto-clean folder outside the sandbox: " + folder);
        }
    }
}

}  // namespace

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd,
                       const std::map<std::string, std::optional<std::string>>& env) {
    std::vector<std::string> environment;
    // Inherited entries are kept unless `env` names their key. With HOME mapped to "/t/home", the
    // inherited "HOME=/root" is skipped here and "HOME=/t/home" is added below; a key mapped to
    // std::nullopt is skipped and not added back.
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (!env.contains(key)) environment.push_back(entry);
    }
    for (const auto& [key, value] : env) {
        if (value) environment.push_back(key + "=" + *value);
    }
    // These pointers refer into the strings of `environment`, which must not change from here
    // until the spawn. posix_spawn finds the end of both arrays by their null pointer.
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv_text{program};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out_pipe[2], err_pipe[2];
    // O_CLOEXEC keeps the original pipe ends out of the child; the copies that dup2 makes as
    // descriptors 1 and 2 do not carry the flag and stay open there.
    if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    // Changes the folder in the child alone, so the test program keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    // posix_spawn returns its error number instead of setting errno.
    if (rc != 0) throw std::runtime_error("spawn " + program + ": " + std::strerror(rc));

    ProgramRun run;
    // Both pipes are drained at the same time, because a child that fills one while only the other
    // is read would block for ever. The parent has closed its own write ends above; with them
    // open, neither read would reach the end.
    std::thread err_reader([&] { run.err = read_all(err_pipe[0]); });
    run.out = read_all(out_pipe[0]);
    err_reader.join();
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ProgramRun run_vornix(const TempDir& sandbox, const std::vector<std::string>& args,
                      std::map<std::string, std::optional<std::string>> env) {
    // A HOME mapped to std::nullopt counts as present here, so it gets no default and is refused
    // by the next check.
    if (!env.contains("HOME")) env["HOME"] = sandbox / "home";
    if (!env["HOME"] || !sandbox.contains(*env["HOME"])) {
        throw std::logic_error("refused: HOME must lie inside the test's sandbox");
    }
    if (!args.empty() && args[0] == "--scan") {
        if (args.size() == 1)
            throw std::logic_error("refused: a scan without folders walks every drive");
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (!inside_sandbox(sandbox, args[i])) {
                throw std::logic_error("refused: scan folder outside the sandbox: " + args[i]);
            }
        }
    }
    if (!args.empty() && args[0] == "--auto-clean") refuse_unsafe_auto_clean(sandbox, *env["HOME"]);
    // The sandbox is the working folder, which is what inside_sandbox relies on for relative
    // paths.
    return run_program(VORNIX_EXE_PATH, args, sandbox.path(), env);
}

}  // namespace vornix::test

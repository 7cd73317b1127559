/*
 * Builds, inspects and removes real file trees for tests. A TempDir owns one uniquely named folder
 * for its lifetime, and the free functions fill it with folders, sparse files, text, links and
 * chosen times. The helpers that create or change entries throw with the system's error text, so a
 * broken setup stops the test instead of skewing it. The last function runs a test body without
 * root's rights, because root passes permission checks that the tests want to see fail.
 */
#include "support/temp_tree.hpp"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/os_error.hpp"

namespace vornix::test {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + last_os_error_text());
}

int remove_entry(const char* path, const struct stat*, int, FTW*) {
    // Tests make read-only trees; give the owner access back before removing.
    ::chmod(path, 0700);
    return ::remove(path);
}

int unlock_entry(const char* path, const struct stat* st, int flag, FTW*) {
    // Only the owner's bits are added, so a folder of mode 0555 becomes 0755 and can be listed and
    // emptied.
    if (flag == FTW_D || flag == FTW_DNR) ::chmod(path, (st->st_mode & 07777) | 0700);
    return 0;
}

}  // namespace

TempDir::TempDir()
    : TempDir([] {
          const char* base = std::getenv("TMPDIR");
          // An empty TMPDIR counts as unset; otherwise the folder would be made directly under
          // "/".
          return std::string(base != nullptr && *base != '\0' ? base : "/tmp");
      }()) {}

TempDir::TempDir(const std::string& base) {
    std::string pattern = base + "/vornix-test-XXXXXX";
    // mkdtemp replaces the six X in place, so `pattern` holds the real folder name only after the
    // call.
    if (::mkdtemp(pattern.data()) == nullptr) fail("mkdtemp");
    path_ = pattern;
}

// The first walk meets a folder before its contents and restores the owner's access; the second
// goes depth first, because a folder can be removed only when empty. FTW_PHYS makes both report
// links instead of following them.
TempDir::~TempDir() {
    ::nftw(path_.c_str(), unlock_entry, 32, FTW_PHYS);
    ::nftw(path_.c_str(), remove_entry, 32, FTW_DEPTH | FTW_PHYS);
}

bool TempDir::contains(const std::string& path) const {
    if (path.find("/../") != std::string::npos || path.ends_with("/..")) return false;
    // The added slash keeps out siblings that share a prefix: for "/tmp/a", the path "/tmp/a/b" is
    // inside and "/tmp/ab" is not.
    return path == path_ || path.starts_with(path_ + "/");
}

std::unique_ptr<TempDir> temp_dir_holding_files_of(std::uint64_t size) {
    // Setting a length writes no data, so this tests the file system's size limit without using up
    // that much space. The probe is removed before the answer, which leaves the folder empty for
    // the caller.
    const auto holds = [size](const TempDir& dir) {
        const std::string probe = dir / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const bool sized = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
        ::close(fd);
        ::unlink(probe.c_str());
        return sized;
    };
    auto dir = std::make_unique<TempDir>();
    if (holds(*dir)) return dir;
    if (::access("/dev/shm", W_OK | X_OK) != 0) return nullptr;
    dir = std::make_unique<TempDir>("/dev/shm");
    return holds(*dir) ? std::move(dir) : nullptr;
}

std::int64_t days_ago(std::int64_t days, std::int64_t extra_seconds) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // For example, days_ago(2, 60) is 172860 seconds before now.
    return now - days * 86400 - extra_seconds;
}

void mkdirp(const std::string& path) {
    // Cuts the path at each slash and at its end: "/a/b" makes "/a" and then "/a/b". Starting at 1
    // skips the leading slash, and a part that already exists is accepted.
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(0, i);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) fail("mkdir " + part);
        }
    }
}

void write_file(const std::string& path, std::uint64_t size, std::int64_t mtime) {
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) mkdirp(path.substr(0, slash));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("open " + path);
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) fail("ftruncate " + path);
    ::close(fd);
    if (mtime != -1) set_mtime(path, mtime);
}

void write_text(const std::string& path, const std::string& text) {
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) mkdirp(path.substr(0, slash));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) fail("write " + path);
}

// A file that cannot be opened reads as empty text, without an exception.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void set_mtime(const std::string& path, std::int64_t mtime) {
    const timespec times[2] = {{mtime, 0}, {mtime, 0}};
    // Stamps a link itself, not its target. The access time gets the same value.
    if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        fail("utimensat " + path);
}

void make_symlink(const std::string& target, const std::string& link) {
    if (::symlink(target.c_str(), link.c_str()) != 0) fail("symlink " + link);
}

bool exists_no_follow(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

mode_t mode_of(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) fail("lstat " + path);
    return st.st_mode & 07777;
}

}  // namespace vornix::test

namespace vornix::test {

std::string unprivileged(const TempDir& tree, const std::function<std::string()>& body) {
    if (::geteuid() != 0) return body();
    const uid_t nobody = 65534;
    const std::string chown = "chown -R " + std::to_string(nobody) + ":" + std::to_string(nobody) +
                              " '" + tree.path() + "'";
    if (std::system(chown.c_str()) != 0) return "chown failed";
    const std::string out = tree / "unprivileged-result.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group has to change first: after setuid the process no longer has the right to
        // change it.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
        write_text(out, body());
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return read_text(out);
}

}  // namespace vornix::test

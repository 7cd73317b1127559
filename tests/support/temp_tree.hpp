#pragma once
// Real temporary trees for tests. Every folder a test creates, scans or clears lies inside a
// TempDir, which is removed (links are never followed) when the test ends.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vornix::test {

class TempDir {
  public:
    TempDir();  // in TMPDIR, else /tmp
    explicit TempDir(const std::string& base);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }
    // Whether `path` lies inside this folder, as written (no link is resolved).
    bool contains(const std::string& path) const;

  private:
    std::string path_;
};

// A temporary folder whose file system holds sparse files of `size` bytes: the usual place when
// it does, else one in /dev/shm; null when neither does.
std::unique_ptr<TempDir> temp_dir_holding_files_of(std::uint64_t size);

// Seconds since 1970 for a time `days` ago (plus `extra_seconds`).
std::int64_t days_ago(std::int64_t days, std::int64_t extra_seconds = 0);

// Creates the folder and every missing folder above it.
void mkdirp(const std::string& path);
// A file of exactly `size` bytes (sparse), creating its folders; with a modification time when
// `mtime` is not -1.
void write_file(const std::string& path, std::uint64_t size = 0, std::int64_t mtime = -1);
void write_text(const std::string& path, const std::string& text);
std::string read_text(const std::string& path);
void set_mtime(const std::string& path, std::int64_t mtime);
void make_symlink(const std::string& target, const std::string& link);
bool exists_no_follow(const std::string& path);
mode_t mode_of(const std::string& path);

// Runs `body` as an unprivileged user (in a child process when the tests run as root, after
// handing `tree` to that user), so that permissions take effect; returns what it returned.
std::string unprivileged(const TempDir& tree, const std::function<std::string()>& body);

}  // namespace vornix::test

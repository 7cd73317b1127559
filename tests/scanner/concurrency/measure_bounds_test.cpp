// Measurements and walks stay within a small number of descriptors however deep the tree, and a
// measurement leaves out whatever is mounted inside the measured folder.

#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "../scan_fixture.hpp"
#include "scanner/folder_stack.hpp"
#include "scanner/scan_pool.hpp"
#include "serial_walk.hpp"
#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

constexpr int LEVELS = 10'000;

// A comb `levels` deep below `base`: each level holds the next level "d" and a leaf folder "e"
// with one file of 10 bytes. Made through descriptors: the paths are far longer than the
// system takes.
void make_comb(const std::string& base, int levels) {
    int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int level = 0; level < levels; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        ASSERT_EQ(::mkdirat(fd, "e", 0755), 0);
        const int leaf = ::openat(fd, "e", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int file = ::openat(leaf, "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_EQ(::ftruncate(file, 10), 0);
        ::close(file);
        ::close(leaf);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        ASSERT_GE(fd, 0);
    }
    ::close(fd);
}

// Takes a deep chain of "d" folders apart from the top, moving each level up first, so that
// no path ever gets long.
void remove_chain(const std::string& base) {
    const std::string top = base + "/d";
    while (exists_no_follow(top)) {
        DIR* dir = ::opendir(top.c_str());
        ASSERT_NE(dir, nullptr);
        std::vector<std::string> others;
        bool deeper = false;
        while (dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            if (name == "d") {
                deeper = true;
            } else {
                others.push_back(top + "/" + name);
            }
        }
        ::closedir(dir);
        for (const std::string& other : others) {
            ::nftw(other.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
        }
        if (deeper) {
            ASSERT_EQ(::rename((top + "/d").c_str(), (base + "/d.next").c_str()), 0);
        }
        ASSERT_EQ(::rmdir(top.c_str()), 0);
        if (deeper) {
            ASSERT_EQ(::rename((base + "/d.next").c_str(), top.c_str()), 0);
        }
    }
}

// Lowers the soft limit on open files for one test.
class OpenFileLimit {
  public:
    explicit OpenFileLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = std::min(soft, old_.rlim_cur);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~OpenFileLimit() { ::setrlimit(RLIMIT_NOFILE, &old_); }

  private:
    rlimit old_{};
};

TEST(MeasureBounds, ATreeTenThousandLevelsDeepIsMeasuredWithFewDescriptors) {
    TempDir tmp;
    const std::string folder = tmp / "p/node_modules";
    write_file(tmp / "p/package.json");
    write_file(folder + "/big", 2 * MiB);
    make_comb(folder, LEVELS);
    {
        const OpenFileLimit limit(256);
        StopFlag stop{false};
        const FolderSize alone = measure_folder(folder, stop);
        EXPECT_EQ(alone.files, LEVELS + 1u);
        EXPECT_EQ(alone.bytes, 2 * MiB + 10u * LEVELS);

        const auto pool = ScanPool::start(8, 1);
        const FolderSize shared = measure_folder(folder, stop, pool.get());
        pool->leave();
        EXPECT_EQ(shared.files, alone.files);
        EXPECT_EQ(shared.bytes, alone.bytes);

        const auto items = take_until_done(spawn_scan({tmp.path()}, false));
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].files, alone.files);
        EXPECT_EQ(items[0].size, alone.bytes);
    }
    remove_chain(folder);
}

TEST(MeasureBounds, AFindDeeperThanTheLongestPathIsStillFound) {
    TempDir tmp;
    int fd = ::open(tmp.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < 3'000; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    ASSERT_EQ(::mkdirat(fd, "node_modules", 0755), 0);
    ::close(::openat(fd, "package.json", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    const int file = ::openat(fd, "node_modules/x", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(::ftruncate(file, 2 * MiB), 0);
    ::close(file);
    ::close(fd);
    {
        const OpenFileLimit limit(256);
        const auto items = take_until_done(spawn_scan({tmp.path()}, false));
        ASSERT_EQ(items.size(), 1u);
        EXPECT_GT(items[0].path.size(), 6'000u);
        EXPECT_TRUE(items[0].path.ends_with("/d/d/node_modules"));
        EXPECT_EQ(items[0].size, 2 * MiB);
    }
    remove_chain(tmp.path());
}

TEST(MeasureBounds, ADeepCombIsWalkedInTheReferenceOrderWithFewDescriptors) {
    TempDir tmp;
    // Each of 1,000 levels holds the next one and a project with a find.
    int fd = ::open(tmp.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < 1'000; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        ASSERT_EQ(::mkdirat(fd, "e", 0755), 0);
        ASSERT_EQ(::mkdirat(fd, "e/node_modules", 0755), 0);
        ::close(::openat(fd, "e/package.json", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        const int file = ::openat(fd, "e/node_modules/x", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_EQ(::ftruncate(file, MiB), 0);
        ::close(file);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    ::close(fd);

    ScanState want;
    StopFlag stop{false};
    serial_walk_root(tmp.path(), {tmp.path()}, stop, want);
    ASSERT_EQ(want.items.size(), 1'000u);
    {
        const OpenFileLimit limit(256);
        ScanState got;
        const auto pool = ScanPool::start(8, 1);
        walk_root(tmp.path(), {tmp.path()}, stop, got, pool.get());
        pool->leave();
        EXPECT_EQ(paths_of(got.items), paths_of(want.items));
        EXPECT_EQ(got.folders_scanned, want.folders_scanned);
    }
    remove_chain(tmp.path());
}

// A file system (or, with `bind_from`, a file or folder bound there) mounted for one test, taken
// away again at its end.
class Mount {
  public:
    explicit Mount(const std::string& at, const char* bind_from = nullptr, bool folder = false)
        : at_(at) {
        if (bind_from == nullptr) {
            mkdirp(at);
            mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=16m") == 0;
        } else {
            if (!folder) write_file(at);
            mounted_ = ::mount(bind_from, at.c_str(), nullptr, MS_BIND, nullptr) == 0;
        }
        if (!mounted_) error_ = std::strerror(errno);
    }
    ~Mount() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }

  private:
    std::string at_;
    bool mounted_ = false;
    std::string error_;
};

TEST(MeasureBounds, WhatIsMountedInsideIsNotCounted) {
    TempDir tmp;
    write_file(tmp / "p/package.json");
    write_file(tmp / "p/node_modules/a.js", 2 * MiB);
    const std::string inner = tmp / "p/node_modules/cache";
    const Mount mount(inner);
    if (!mount.mounted()) GTEST_SKIP() << "cannot mount a file system here: " << mount.error();
    write_file(inner + "/blob", 3 * MiB);
    write_file(inner + "/sub/blob", 5 * MiB);
    // One file of the other device mounted over a file of the leftover, and a folder of the
    // same device bound into it: the clear enters neither.
    const Mount file_mount(tmp / "p/node_modules/over.js", (inner + "/blob").c_str());
    ASSERT_TRUE(file_mount.mounted()) << file_mount.error();
    write_file(tmp / "elsewhere/kept.bin", 7 * MiB);
    mkdirp(tmp / "p/node_modules/bound");
    const Mount bind_mount(tmp / "p/node_modules/bound", (tmp / "elsewhere").c_str(), true);
    ASSERT_TRUE(bind_mount.mounted()) << bind_mount.error();

    // What a system without mount-refusing opens asks instead.
    for (const auto& [folder, mount_point] :
         {std::pair{inner, true}, {tmp / "p/node_modules/bound", true}, {tmp / "p", false}}) {
        DirReader dir(folder, false);
        struct stat st {};
        ::fstat(dir.fd(), &st);
        EXPECT_EQ(is_mount_point(dir.fd(), st.st_dev), mount_point) << folder;
    }

    StopFlag stop{false};
    const FolderSize alone = measure_folder(tmp / "p/node_modules", stop);
    EXPECT_EQ(alone.bytes, 2 * MiB);
    EXPECT_EQ(alone.files, 1u);
    const auto pool = ScanPool::start(4, 1);
    EXPECT_EQ(measure_folder(tmp / "p/node_modules", stop, pool.get()).bytes, 2 * MiB);
    pool->leave();
    // The mounted folder measured by itself is its own device's.
    EXPECT_EQ(measure_folder(inner, stop).bytes, 8 * MiB);

    const auto items = take_until_done(spawn_scan({tmp / "p"}, false));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].size, 2 * MiB);
    EXPECT_EQ(items[0].files, 1u);
}

}  // namespace
}  // namespace vornix

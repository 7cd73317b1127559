// Quitting the window while a scan or a clear still runs, watched from outside the process
// that ran it: the process must end with the window's status and no sanitizer report, however
// far the workers it abandons have got.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/run_program.hpp"
#include "support/temp_tree.hpp"

#include "gui_harness.hpp"

namespace vornix::test {
namespace {

ProgramRun run_probe(const TempDir& sandbox, const std::string& mode,
                     const std::vector<std::string>& folders) {
    std::vector<std::string> args{mode};
    args.insert(args.end(), folders.begin(), folders.end());
    return run_program(VORNIX_QUIT_PROBE, args, sandbox.path(), gui_world_env(sandbox));
}

// A worker that fails while the process ends may have its report cut short after the first
// line, and the process may still end with status 0.
void expect_clean_end(const ProgramRun& run) {
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("runtime error:"), std::string::npos) << run.err;
}

// `fan` folders on each of `depth` levels below `root`.
void make_folder_tree(const std::string& root, int fan, int depth) {
    if (::mkdir(root.c_str(), 0755) != 0) throw std::runtime_error("mkdir " + root);
    if (depth == 0) return;
    for (int i = 0; i < fan; ++i) make_folder_tree(root + "/d" + std::to_string(i), fan, depth - 1);
}

// A temporary folder in memory where the system offers one: a disk mounted with online discard
// takes milliseconds for each folder it removes.
std::unique_ptr<TempDir> temp_dir_in_memory() {
    if (::access("/dev/shm", W_OK | X_OK) != 0) return std::make_unique<TempDir>();
    return std::make_unique<TempDir>("/dev/shm");
}

TEST(WindowExit, QuitInTheMiddleOfAScanEndsTheProcessCleanly) {
    const std::unique_ptr<TempDir> tree = temp_dir_in_memory();
    const TempDir& sandbox = *tree;
    make_node_project(sandbox / "code", "shop", 2, 90);
    make_folder_tree(sandbox / "code/tree", 32, 3);
    // The same folder given again is walked again by a worker of its own: a scan that outlasts
    // the window's quit, from a tree that is quick enough to make.
    const std::vector<std::string> folders(48, sandbox / "code");
    const ProgramRun run = run_probe(sandbox, "scan", folders);
    EXPECT_EQ(run.out, "quit while scanning\n");
    expect_clean_end(run);
}

TEST(WindowExit, QuitInTheMiddleOfAClearEndsTheProcessCleanly) {
    TempDir sandbox;
    make_node_project(sandbox / "code", "shop", 2, 90);
    for (int i = 0; i < 100; ++i) {
        const std::string folder = sandbox / "code/shop/node_modules/p" + std::to_string(i);
        mkdirp(folder);
        for (int j = 0; j < 200; ++j) write_file(folder + "/f" + std::to_string(j));
    }
    const ProgramRun run = run_probe(sandbox, "clear", {sandbox / "code"});
    EXPECT_EQ(run.out, "quit while clearing\n");
    expect_clean_end(run);
    // The clear touched only the find.
    EXPECT_TRUE(exists_no_follow(sandbox / "code/shop/package.json"));
}

}  // namespace
}  // namespace vornix::test

/*
 * Checks the thin layer over system calls: paths that hold a NUL byte, opening relative to a
 * folder, and reading whole files under a limit. The first test sends one bad path through
 * opening, status, reading, writing, trashing and process start, and after the destructive calls
 * looks at the real file that the shortened path would have hit.
 */
#include "platform/file_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/file_io.hpp"
#include "platform/process.hpp"
#include "platform/trash.hpp"
#include "support/home_sandbox.hpp"
#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace std::string_literals;
using test::exists_no_follow;
using test::read_text;

// The system would read each of these as the path before the NUL, which exists.
TEST(SystemPaths, APathHoldingNulIsRefusedBeforeTheSystemSeesIt) {
    test::HomeSandbox sandbox;
    ::setenv("XDG_DATA_HOME", (sandbox.dir / "data").c_str(), 1);
    const std::string project = sandbox.dir / "proj";
    test::write_text(project + "/package.json", "{}");
    // The `s` suffix matters: it keeps the NUL in the string, whereas a plain literal would end
    // there and append nothing.
    const std::string cut = project + "\0"s;
    const std::string cut_file = project + "/package.json\0.bak"s;
    const std::string refusal(PATH_HOLDS_NUL_TEXT);

    EXPECT_EQ(check_system_path(cut).error(), refusal);
    EXPECT_TRUE(check_system_path(project).ok());

    const auto opened = open_path(cut, O_RDONLY | O_DIRECTORY);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error(), refusal);
    EXPECT_EQ(path_status_no_follow(cut).error(), refusal);
    // Reading reports a refusal as nullopt, the same as any other file it will not read.
    EXPECT_EQ(read_regular_file(cut_file, 100), std::nullopt);

    const Status written = write_whole_file(cut_file, "overwritten");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), refusal);
    EXPECT_EQ(read_text(project + "/package.json"), "{}");

    const Status trashed = move_to_trash(cut);
    ASSERT_FALSE(trashed.ok());
    EXPECT_EQ(trashed.error(), refusal);
    EXPECT_TRUE(exists_no_follow(project + "/package.json"));

    // As a C string this argument would be the project folder itself, so each way to start a
    // process must refuse it before the program runs.
    const auto removed = run_process("rm", {"-rf", cut});
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(removed.error(), refusal);
    EXPECT_EQ(run_attached("rm", {"-rf", cut}).error(), refusal);
    EXPECT_EQ(spawn_detached("rm", {"-rf", cut}).error(), refusal);
    EXPECT_TRUE(exists_no_follow(project + "/package.json"));
    ::unsetenv("XDG_DATA_HOME");
}

// Descriptors opened through it must not leak into the programs the app starts.
TEST(OpenAt, OpensInsideAnOpenFolderClosedOnExec) {
    test::TempDir tmp;
    test::write_file(tmp / "in/file");
    test::make_symlink(tmp / "in", tmp / "link");
    const auto top = open_path(tmp.path(), O_RDONLY | O_DIRECTORY);
    ASSERT_TRUE(top.ok());

    const UniqueFd in = open_at(top->get(), "in", O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    ASSERT_TRUE(in.is_open());
    EXPECT_NE(::fcntl(in.get(), F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_TRUE(open_at(in.get(), "file", O_RDONLY).is_open());

    // O_NOFOLLOW refuses the link even though it leads to a folder that opens under its own name.
    EXPECT_FALSE(open_at(top->get(), "link", O_RDONLY | O_DIRECTORY | O_NOFOLLOW).is_open());
    EXPECT_FALSE(open_at(top->get(), "missing", O_RDONLY).is_open());
    // The cause is passed on through errno, so it must be read before another call can overwrite
    // it.
    EXPECT_EQ(errno, ENOENT);
}

TEST(ReadRegularFile, ReadsOnlyWholeRegularFilesUpToTheLimit) {
    test::TempDir tmp;
    test::write_text(tmp / "ten", "0123456789");
    test::make_symlink(tmp / "ten", tmp / "link");
    EXPECT_EQ(read_regular_file(tmp / "ten", 10), "0123456789");
    EXPECT_EQ(read_regular_file(tmp / "link", 10), "0123456789");
    // The limit is inclusive: ten bytes fit into 10, but with 9 the result is nullopt and not the
    // first nine bytes.
    EXPECT_EQ(read_regular_file(tmp / "ten", 9), std::nullopt);
    EXPECT_EQ(read_regular_file(tmp / "missing", 10), std::nullopt);
    EXPECT_EQ(read_regular_file(tmp.path(), 1 << 20), std::nullopt);
    // Opens without trouble but is a device, so the refusal has to come from the kind of file and
    // not from a failed open.
    EXPECT_EQ(read_regular_file("/dev/zero", 1 << 20), std::nullopt);
    ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0644), 0);
    EXPECT_EQ(read_regular_file(tmp / "pipe", 10), std::nullopt);  // no writer: would wait
}

}  // namespace
}  // namespace vornix

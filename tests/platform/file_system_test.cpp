#include "platform/file_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "platform/file_io.hpp"
#include "platform/process.hpp"
#include "platform/trash.hpp"
#include "support/home_sandbox.hpp"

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
    const std::string cut = project + "\0"s;
    const std::string cut_file = project + "/package.json\0.bak"s;
    const std::string refusal(PATH_HOLDS_NUL_TEXT);

    EXPECT_EQ(check_system_path(cut).error(), refusal);
    EXPECT_TRUE(check_system_path(project).ok());

    const auto opened = open_path(cut, O_RDONLY | O_DIRECTORY);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error(), refusal);
    EXPECT_EQ(path_status_no_follow(cut).error(), refusal);
    EXPECT_EQ(read_regular_file(cut_file, 100), std::nullopt);

    const Status written = write_whole_file(cut_file, "overwritten");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), refusal);
    EXPECT_EQ(read_text(project + "/package.json"), "{}");

    const Status trashed = move_to_trash(cut);
    ASSERT_FALSE(trashed.ok());
    EXPECT_EQ(trashed.error(), refusal);
    EXPECT_TRUE(exists_no_follow(project + "/package.json"));

    const auto removed = run_process("rm", {"-rf", cut});
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(removed.error(), refusal);
    EXPECT_EQ(run_attached("rm", {"-rf", cut}).error(), refusal);
    EXPECT_EQ(spawn_detached("rm", {"-rf", cut}).error(), refusal);
    EXPECT_TRUE(exists_no_follow(project + "/package.json"));
    ::unsetenv("XDG_DATA_HOME");
}

TEST(ReadRegularFile, ReadsOnlyWholeRegularFilesUpToTheLimit) {
    test::TempDir tmp;
    test::write_text(tmp / "ten", "0123456789");
    test::make_symlink(tmp / "ten", tmp / "link");
    EXPECT_EQ(read_regular_file(tmp / "ten", 10), "0123456789");
    EXPECT_EQ(read_regular_file(tmp / "link", 10), "0123456789");
    EXPECT_EQ(read_regular_file(tmp / "ten", 9), std::nullopt);
    EXPECT_EQ(read_regular_file(tmp / "missing", 10), std::nullopt);
    EXPECT_EQ(read_regular_file(tmp.path(), 1 << 20), std::nullopt);
    EXPECT_EQ(read_regular_file("/dev/zero", 1 << 20), std::nullopt);
    ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0644), 0);
    EXPECT_EQ(read_regular_file(tmp / "pipe", 10), std::nullopt);  // no writer: would wait
}

}  // namespace
}  // namespace vornix

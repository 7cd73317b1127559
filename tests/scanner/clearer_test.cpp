#include "scanner/clearer.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

// The Trash lives in a temporary home, set before the Trash facility first reads it.
class TrashHome : public ::testing::Environment {
  public:
    void SetUp() override {
        home_ = std::make_unique<TempDir>();
        setenv("HOME", home_->path().c_str(), 1);
        setenv("XDG_DATA_HOME", (*home_ / "data").c_str(), 1);
        mkdirp(*home_ / "data");
    }
    void TearDown() override { home_.reset(); }
    static std::string trash() { return std::string(std::getenv("XDG_DATA_HOME")) + "/Trash"; }

  private:
    std::unique_ptr<TempDir> home_;
};
const auto* const trash_home = ::testing::AddGlobalTestEnvironment(new TrashHome);

TEST(Clearer, NoPathsNoResults) {
    EXPECT_TRUE(clear_paths({}, true).empty());
    EXPECT_TRUE(clear_paths({}, false).empty());
}

TEST(ClearerPermanent, OneResultPerPathInOrder) {
    TempDir tmp;
    write_file(tmp / "a/node_modules/x/y.js", 100);
    write_file(tmp / "c.dmg", 10);
    const auto results =
        clear_paths({tmp / "a/node_modules", tmp / "missing", tmp / "c.dmg"}, true);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].path, tmp / "a/node_modules");
    EXPECT_EQ(results[0].error, std::nullopt);
    EXPECT_EQ(results[1].path, tmp / "missing");
    EXPECT_EQ(results[1].error, "No such file or directory (os error 2)");
    EXPECT_EQ(results[2].error, std::nullopt);
    EXPECT_FALSE(exists_no_follow(tmp / "a/node_modules"));
    EXPECT_FALSE(exists_no_follow(tmp / "c.dmg"));
    EXPECT_TRUE(exists_no_follow(tmp / "a"));
}

TEST(ClearerPermanent, ALinkIsRemovedItselfNeverItsTarget) {
    TempDir tmp;
    write_file(tmp / "target/keep.txt", 5);
    write_file(tmp / "file.txt", 5);
    make_symlink(tmp / "target", tmp / "dir-link");
    make_symlink(tmp / "file.txt", tmp / "file-link");
    mkdirp(tmp / "tree");
    make_symlink(tmp / "target", tmp / "tree/inner-link");
    const auto results = clear_paths({tmp / "dir-link", tmp / "file-link", tmp / "tree"}, true);
    for (const auto& r : results) EXPECT_EQ(r.error, std::nullopt) << r.path;
    EXPECT_FALSE(exists_no_follow(tmp / "dir-link"));
    EXPECT_FALSE(exists_no_follow(tmp / "file-link"));
    EXPECT_FALSE(exists_no_follow(tmp / "tree"));
    EXPECT_TRUE(exists_no_follow(tmp / "target/keep.txt"));
    EXPECT_TRUE(exists_no_follow(tmp / "file.txt"));
}

TEST(ClearerPermanent, AFailedRemovalIsRetriedOnceWithWritableFiles) {
    TempDir tmp;
    const std::string top = tmp / "top";
    write_file(top + "/removable.txt", 1);
    write_file(top + "/locked/read-only.txt", 1);
    write_file(top + "/locked/writable.txt", 1);
    write_file(top + "/locked/group-writable.txt", 1);
    make_symlink("read-only.txt", top + "/locked/link");
    ::chmod((top + "/locked/read-only.txt").c_str(), 0444);
    ::chmod((top + "/locked/group-writable.txt").c_str(), 0460);
    ::chmod((top + "/locked").c_str(), 0555);  // its entries cannot be removed

    const std::string error = unprivileged(tmp, [&] {
        const auto results = clear_paths({top}, true);
        return results.size() == 1 && results[0].error ? *results[0].error : std::string("cleared");
    });
    EXPECT_EQ(error, "Permission denied (os error 13)");
    EXPECT_EQ(mode_of(top + "/locked/read-only.txt"), 0666u);
    EXPECT_EQ(mode_of(top + "/locked/writable.txt"), 0644u);
    EXPECT_EQ(mode_of(top + "/locked/group-writable.txt"), 0460u);
    EXPECT_EQ(mode_of(top + "/locked"), 0555u);
    EXPECT_TRUE(exists_no_follow(top + "/locked/link"));
}

TEST(ClearerPermanent, TheRetryOfALinkLeavesItsTargetsModesAlone) {
    TempDir tmp;
    write_file(tmp / "target/read-only.txt", 1);
    ::chmod((tmp / "target/read-only.txt").c_str(), 0444);
    mkdirp(tmp / "sealed");
    make_symlink(tmp / "target", tmp / "sealed/link");
    ::chmod((tmp / "sealed").c_str(), 0555);  // the link cannot be removed

    const std::string error = unprivileged(tmp, [&] {
        const auto results = clear_paths({tmp / "sealed/link"}, true);
        return results.size() == 1 && results[0].error ? *results[0].error : std::string("cleared");
    });
    EXPECT_EQ(error, "Permission denied (os error 13)");
    EXPECT_TRUE(exists_no_follow(tmp / "sealed/link"));
    EXPECT_EQ(mode_of(tmp / "target/read-only.txt"), 0444u);
}

TEST(ClearerTrash, MovesToTheTrashWhereItCanBePutBack) {
    TempDir tmp;
    write_file(tmp / "p/node_modules/a.js", 10);
    write_file(tmp / "Tool.dmg", 10);
    write_file(tmp / "target/keep", 1);
    make_symlink(tmp / "target", tmp / "link");
    const auto results = clear_paths(
        {tmp / "p/node_modules", tmp / "missing", tmp / "Tool.dmg", tmp / "link"}, false);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].error, std::nullopt);
    ASSERT_TRUE(results[1].error.has_value());
    EXPECT_FALSE(results[1].error->empty());
    EXPECT_EQ(results[2].error, std::nullopt);
    EXPECT_EQ(results[3].error, std::nullopt);
    EXPECT_FALSE(exists_no_follow(tmp / "p/node_modules"));
    EXPECT_FALSE(exists_no_follow(tmp / "link"));
    EXPECT_TRUE(exists_no_follow(tmp / "target/keep"));

    const std::string trash = TrashHome::trash();
    EXPECT_TRUE(exists_no_follow(trash + "/files/node_modules/a.js"));
    EXPECT_TRUE(exists_no_follow(trash + "/files/Tool.dmg"));
    const std::string info = read_text(trash + "/info/node_modules.trashinfo");
    EXPECT_NE(info.find("Path=" + tmp / "p/node_modules"), std::string::npos) << info;
}

}  // namespace
}  // namespace vornix

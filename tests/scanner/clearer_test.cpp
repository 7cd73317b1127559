/*
 * Runs clear_paths over real files in temporary folders, deleting for good when its flag is true
 * and moving to the Trash when it is false, then puts the two checks for mounts inside a folder
 * side by side. Targets come from found(), which records what each path leads to at that moment,
 * so a test that changes the tree afterwards plays the part of a change between scan and clear.
 * Trash runs share one temporary home for the whole process. Cases that need real permission
 * checks or private mounts run in a callback that returns text, and the test compares that text
 * afterwards.
 */
#include "scanner/clearer.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <sys/resource.h>

#include <optional>

#include "platform/file_io.hpp"
#include "platform/file_system.hpp"
#include "platform/mount_table.hpp"
#include "scanner/clear_tree.hpp"

#include "support/mount_namespace.hpp"
#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

// The Trash lives in a temporary home, set before the Trash facility first reads it.
class TrashHome : public ::testing::Environment {
  public:
    // Runs before the first test. Both variables are overwritten even if the user has set them, so
    // trashed test files land below this folder and not in the real Trash.
    void SetUp() override {
        home_ = std::make_unique<TempDir>();
        setenv("HOME", home_->path().c_str(), 1);
        setenv("XDG_DATA_HOME", (*home_ / "data").c_str(), 1);
        mkdirp(*home_ / "data");
    }
    // Lets go of the folder after the last test. The two variables stay set and go on naming its
    // path.
    void TearDown() override { home_.reset(); }
    // Reads the variable at each call, so it is for use inside tests only: before SetUp the
    // variable may be unset, and a string cannot be built from a null pointer.
    static std::string trash() { return std::string(std::getenv("XDG_DATA_HOME")) + "/Trash"; }

  private:
    std::unique_ptr<TempDir> home_;
};
// The initializer registers the environment before main runs, which is early enough for gtest to
// set it up ahead of the tests. gtest owns the object from then on, so nothing here deletes it.
const auto* const trash_home = ::testing::AddGlobalTestEnvironment(new TrashHome);

// Targets as a scan would hand them over: each with what its path leads to now.
std::vector<ClearTarget> found(std::initializer_list<std::string> paths) {
    std::vector<ClearTarget> targets;
    for (const std::string& path : paths) {
        ClearTarget target{path, std::nullopt};
        // The status is the path's own, so a link gets the link's identity and not its target's. A
        // path that leads nowhere still becomes a target, with no identity, which lets tests hand
        // over missing items.
        if (const auto st = path_status_no_follow(path)) target.identity = file_identity(*st);
        targets.push_back(std::move(target));
    }
    return targets;
}

TEST(Clearer, NoPathsNoResults) {
    EXPECT_TRUE(clear_paths({}, true).empty());
    EXPECT_TRUE(clear_paths({}, false).empty());
}

// The missing path sits in the middle to show that a failure neither stops the later paths nor
// shifts their results: index 1 holds the error and index 2 is still cleared. A missing item gives
// the system's own text, not the text for a changed item.
TEST(ClearerPermanent, OneResultPerPathInOrder) {
    TempDir tmp;
    write_file(tmp / "a/node_modules/x/y.js", 100);
    write_file(tmp / "c.dmg", 10);
    const auto results =
        clear_paths(found({tmp / "a/node_modules", tmp / "missing", tmp / "c.dmg"}), true);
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

// Covers links given as targets, one to a folder and one to a file, and a link met while a tree is
// being removed. Following any of them would delete keep.txt or file.txt.
TEST(ClearerPermanent, ALinkIsRemovedItselfNeverItsTarget) {
    TempDir tmp;
    write_file(tmp / "target/keep.txt", 5);
    write_file(tmp / "file.txt", 5);
    make_symlink(tmp / "target", tmp / "dir-link");
    make_symlink(tmp / "file.txt", tmp / "file-link");
    mkdirp(tmp / "tree");
    make_symlink(tmp / "target", tmp / "tree/inner-link");
    const auto results =
        clear_paths(found({tmp / "dir-link", tmp / "file-link", tmp / "tree"}), true);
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
    // The link's text is relative, so it leads to the read-only file beside it in the locked
    // folder.
    make_symlink("read-only.txt", top + "/locked/link");
    ::chmod((top + "/locked/read-only.txt").c_str(), 0444);
    ::chmod((top + "/locked/group-writable.txt").c_str(), 0460);
    ::chmod((top + "/locked").c_str(), 0555);  // its entries cannot be removed

    // Root ignores permission bits and would remove the entries anyway, so the clear runs without
    // privileges. The callback turns the outcome into a string, with "cleared" standing for no
    // error.
    const std::string error = unprivileged(tmp, [&] {
        const auto results = clear_paths(found({top}), true);
        return results.size() == 1 && results[0].error ? *results[0].error : std::string("cleared");
    });
    EXPECT_EQ(error, "Permission denied (os error 13)");
    // The modes show what the retry changed. A file with no write bit at all gains all three: 0444
    // becomes 0666. One write bit is enough to be left alone, so 0460 keeps its mode although its
    // owner cannot write it. The folder's mode stays 0555, which is why the removal still fails.
    EXPECT_EQ(mode_of(top + "/locked/read-only.txt"), 0666u);
    EXPECT_EQ(mode_of(top + "/locked/writable.txt"), 0644u);
    EXPECT_EQ(mode_of(top + "/locked/group-writable.txt"), 0460u);
    EXPECT_EQ(mode_of(top + "/locked"), 0555u);
    EXPECT_TRUE(exists_no_follow(top + "/locked/link"));
}

// Changing a mode by path follows links, so a retry that treated the link like a folder would make
// the target's files writable. The target must still be 0444 after the failure.
TEST(ClearerPermanent, TheRetryOfALinkLeavesItsTargetsModesAlone) {
    TempDir tmp;
    write_file(tmp / "target/read-only.txt", 1);
    ::chmod((tmp / "target/read-only.txt").c_str(), 0444);
    mkdirp(tmp / "sealed");
    make_symlink(tmp / "target", tmp / "sealed/link");
    ::chmod((tmp / "sealed").c_str(), 0555);  // the link cannot be removed

    const std::string error = unprivileged(tmp, [&] {
        const auto results = clear_paths(found({tmp / "sealed/link"}), true);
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
        found({tmp / "p/node_modules", tmp / "missing", tmp / "Tool.dmg", tmp / "link"}), false);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].error, std::nullopt);
    ASSERT_TRUE(results[1].error.has_value());
    // Only the presence of a text is checked, as the wording for a missing item is not fixed in
    // this mode.
    EXPECT_FALSE(results[1].error->empty());
    EXPECT_EQ(results[2].error, std::nullopt);
    EXPECT_EQ(results[3].error, std::nullopt);
    EXPECT_FALSE(exists_no_follow(tmp / "p/node_modules"));
    EXPECT_FALSE(exists_no_follow(tmp / "link"));
    EXPECT_TRUE(exists_no_follow(tmp / "target/keep"));

    const std::string trash = TrashHome::trash();
    // The Trash is shared by the whole run, so these plain names hold only while no earlier test
    // has trashed an item of the same name.
    EXPECT_TRUE(exists_no_follow(trash + "/files/node_modules/a.js"));
    EXPECT_TRUE(exists_no_follow(trash + "/files/Tool.dmg"));
    // The info file records where the item came from, which is what a restore needs. The path is
    // compared literally, though the Trash format percent-encodes special characters, so the
    // temporary path must hold plain ones only.
    const std::string info = read_text(trash + "/info/node_modules.trashinfo");
    EXPECT_NE(info.find("Path=" + tmp / "p/node_modules"), std::string::npos) << info;
}

// Two projects, each with a leftover, as a scan found them; then something changes before the
// clear. Whatever changed, the clear touches nothing that the scan did not find.
class ClearerChangedPaths : public ::testing::TestWithParam<bool> {
  protected:
    // Each package.json stands for the part of a project that must survive, and each index.js
    // shows whether a leftover was touched.
    void SetUp() override {
        for (const char* project : {"a", "b"}) {
            write_file(tmp / ("code/" + std::string(project) + "/package.json"), 2);
            write_file(tmp / ("code/" + std::string(project) + "/node_modules/pkg/index.js"), 10);
        }
    }
    std::string project(const std::string& name) const { return tmp / ("code/" + name); }
    bool permanent() const { return GetParam(); }

    TempDir tmp;
};

TEST_P(ClearerChangedPaths, APathThatLeadsElsewhereFailsAndNothingIsTouched) {
    using namespace std::string_literals;
    const std::string a = project("a"), b = project("b");
    // Both identities have to be taken before the rename below. Taken later, the path through "a"
    // would already carry the identity of b's folder and the change could not be noticed.
    const ClearTarget found_a = found({a + "/node_modules"})[0];
    const ClearTarget found_b = found({b + "/node_modules"})[0];
    // The project folder above the find is replaced by a link to the other project.
    ASSERT_EQ(::rename(a.c_str(), (a + "-moved").c_str()), 0);
    make_symlink(b, a);

    // After the swap, a/node_modules leads to b/node_modules, whose identity differs from the one
    // in found_a. The valid target comes last, so its success also shows that the three refusals
    // before it left b's leftover in place.
    const auto results = clear_paths(
        {
            found_a,
            {b + "/node_modules", std::nullopt},         // no identity known
            {b + "\0/node_modules"s, found_b.identity},  // the system would read up to the NUL
            found_b,
        },
        permanent());
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].error, std::string(ITEM_CHANGED_TEXT));
    EXPECT_EQ(results[1].error, std::string(ITEM_CHANGED_TEXT));
    EXPECT_EQ(results[2].error, std::string(PATH_HOLDS_NUL_TEXT));
    // The s suffix keeps the NUL and what follows it. Without it the literal would end at once and
    // the path would be just b.
    EXPECT_EQ(results[2].path, b + "\0/node_modules"s);
    EXPECT_EQ(results[3].error, std::nullopt);
    EXPECT_TRUE(exists_no_follow(a + "-moved/node_modules/pkg/index.js"));
    // Cut at the NUL, the third path would have named the whole project b, and this file would be
    // gone with it.
    EXPECT_TRUE(exists_no_follow(b + "/package.json"));
    EXPECT_FALSE(exists_no_follow(b + "/node_modules"));
}

// The old folder is moved aside and not deleted, so it still exists and its inode cannot be given
// to the new folder. The two identities are therefore sure to differ though the path is the same.
TEST_P(ClearerChangedPaths, AFindReplacedByAnotherOfTheSameNameFails) {
    const std::string leftover = project("a") + "/node_modules";
    const std::vector<ClearTarget> targets = found({leftover});
    ASSERT_EQ(::rename(leftover.c_str(), (project("a") + "/kept").c_str()), 0);
    write_file(leftover + "/new.js", 1);
    const auto results = clear_paths(targets, permanent());
    EXPECT_EQ(results[0].error, std::string(ITEM_CHANGED_TEXT));
    EXPECT_TRUE(exists_no_follow(leftover + "/new.js"));
    EXPECT_TRUE(exists_no_follow(project("a") + "/kept/pkg/index.js"));
}

// The counterpart of the swapped project: a link above the find is no reason to refuse by itself,
// as long as the path still leads to the item that was found.
TEST_P(ClearerChangedPaths, AScanRootReachedThroughALinkStillClears) {
    make_symlink(tmp / "code", tmp / "code-link");
    const std::string through_link = tmp / "code-link/a/node_modules";
    const auto results = clear_paths(found({through_link}), permanent());
    EXPECT_EQ(results[0].error, std::nullopt);
    EXPECT_FALSE(exists_no_follow(project("a") + "/node_modules"));
    EXPECT_TRUE(exists_no_follow(project("a") + "/package.json"));
}

// Runs each test of the fixture twice, with false for the Trash and true for permanent removal,
// and names the runs accordingly.
INSTANTIATE_TEST_SUITE_P(TrashAndPermanent, ClearerChangedPaths, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Permanent" : "Trash"; });

// A tree deeper than the descriptors the process may hold, and than any path may be long.
TEST(ClearerPermanent, RemovesATreeOfAnyDepthWithFewDescriptors) {
    TempDir tmp;
    // Each level adds the two characters "/d", so the deepest path is over 10,000 characters long,
    // past the 4,096 that Linux takes. That is why the tree is built through descriptors, with
    // only the current folder held open between levels.
    constexpr int DEPTH = 5000;
    mkdirp(tmp / "deep");
    int fd = ::open((tmp / "deep").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int level = 0; level < DEPTH; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        // A file and a link beside each folder, so every level has something to remove.
        const int file = ::openat(fd, "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        ::close(file);
        // The link leads to the root folder, so a removal that followed links would leave the
        // tree.
        ASSERT_EQ(::symlinkat("/", fd, "l"), 0);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(next, 0);
        ::close(fd);
        fd = next;
    }
    ::close(fd);

    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old_limit), 0);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again right after the clear, before any check can end the test.
    rlimit low = old_limit;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    const auto results = clear_paths(found({tmp / "deep"}), true);
    ::setrlimit(RLIMIT_NOFILE, &old_limit);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error, std::nullopt);
    EXPECT_FALSE(exists_no_follow(tmp / "deep"));
}

// Leftovers with something mounted inside or on them, as a scan found them. The Trash would take
// the mounted files along, and emptying it would delete them; the removal would delete them.
class ClearerMounts : public ::testing::TestWithParam<bool> {};

TEST_P(ClearerMounts, NothingMountedIsTouchedNorTakenAlong) {
    TempDir tmp;
    // Five situations: a file system mounted inside, a target that is itself a mount point, a
    // folder bound from the same temporary tree, a mount whose name holds a space and a newline,
    // and a mount that only shares the beginning of the target's name.
    const std::string inside = tmp / "p/node_modules", mounted = tmp / "q/target",
                      bound = tmp / "r/node_modules", escaped = tmp / "s t/node_modules",
                      beside = tmp / "u/node_modules";
    for (const std::string& leftover : {inside, bound, escaped, beside})
        write_file(leftover + "/own.js", 1);
    write_file(tmp / "elsewhere/keep.txt", 1);

    const auto outcome = in_own_mount_namespace([&] {
        // The list is built in full first, so all five mounts are attempted before the loop looks
        // at them. An empty string means success; any other text becomes the outcome and shows up
        // in the comparison below.
        for (const std::string& failed :
             {mount_here(inside + "/cache"), mount_here(mounted),
              mount_here(bound + "/link", (tmp / "elsewhere").c_str()),
              // The mount table writes this path escaped.
              mount_here(escaped + "/w\nx"),
              // Its name begins with the cleared folder's, but it lies beside it.
              mount_here(beside + "-old/cache")}) {
            if (!failed.empty()) return failed;
        }
        for (const std::string& at : {inside + "/cache", mounted, escaped + "/w\nx"})
            write_file(at + "/mounted.txt", 1);
        // The text gets one line for each target in the order given, then one for each file that
        // is looked for. These lookups must happen in here, where the mounts can be seen.
        std::string text;
        for (const ClearResult& r :
             clear_paths(found({inside, mounted, bound, escaped, beside}), GetParam()))
            text += r.error.value_or("cleared") + "\n";
        for (const std::string& kept :
             {inside + "/own.js", inside + "/cache/mounted.txt", mounted + "/mounted.txt",
              bound + "/own.js", tmp / "elsewhere/keep.txt", escaped + "/w\nx/mounted.txt",
              beside + "/own.js"})
            text += exists_no_follow(kept) ? "kept\n" : "gone\n";
        return text;
    });
    if (!outcome) GTEST_SKIP() << "no mount namespace to be had";
    const std::string inside_text(MOUNT_INSIDE_TEXT);
    // The first four targets are refused, the second as a mount point and the others for what is
    // mounted inside. Only the last is cleared, so only its own.js, last in the list, is gone.
    EXPECT_EQ(*outcome, inside_text + "\n" + std::string(MOUNT_POINT_TEXT) + "\n" + inside_text +
                            "\n" + inside_text + "\ncleared\n" +
                            "kept\nkept\nkept\nkept\nkept\nkept\ngone\n");
    // Looked up again outside the namespace, where the source of the bound folder is seen without
    // the mounts.
    EXPECT_TRUE(exists_no_follow(tmp / "elsewhere/keep.txt"));
}

INSTANTIATE_TEST_SUITE_P(TrashAndPermanent, ClearerMounts, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Permanent" : "Trash"; });

// A comb `levels` deep below `base`: each level holds the next one "d" and an empty folder "e",
// so that the walk closes the folders above and climbs back to them.
void make_comb(const std::string& base, int levels) {
    // Folders are made by full path here, so `levels` must stay small enough for the deepest path
    // to fit the system's limit.
    std::string at = base;
    for (int level = 0; level < levels; ++level) {
        mkdirp(at + "/e");
        at += "/d";
    }
    // The last "d" is only a name until now, since the loop makes "e" beside it. With zero levels
    // this makes just the base.
    mkdirp(at);
}

// The mount table and the walk of folders tell alike whether anything is mounted inside.
TEST(ClearTree, TheMountTableAndTheWalkAgree) {
    TempDir tmp;
    // Tied to the walk's own limit, so the combs stay three times deeper than it can hold open
    // even if that limit changes.
    constexpr int LEVELS = 3 * static_cast<int>(MAX_OPEN_FOLDERS);
    make_comb(tmp / "plain", LEVELS);
    write_file(tmp / "plain/file", 1);
    make_comb(tmp / "deep", LEVELS);
    // The deepest folder of the comb. The mount goes below it, so the walk has to get all the way
    // down to find it.
    std::string bottom = tmp / "deep";
    for (int level = 0; level < LEVELS; ++level) bottom += "/d";
    write_file(tmp / "elsewhere/kept.txt", 1);
    write_file(tmp / "file/over.js", 1);

    const auto outcome = in_own_mount_namespace([&] {
        for (const std::string& failed :
             {mount_here(bottom + "/m"), mount_here(tmp / "bound/in", (tmp / "elsewhere").c_str()),
              mount_here(tmp / "beside-old/m"), mount_here(tmp / "a b/w\nx"),
              mount_file_here(tmp / "file/over.js", (tmp / "elsewhere/kept.txt").c_str())}) {
            if (!failed.empty()) return failed;
        }
        // Stays free of mounts; only its neighbour "beside-old" has one, so a bare comparison of
        // name beginnings would wrongly report this folder.
        mkdirp(tmp / "beside");
        std::string text;
        for (const char* name : {"plain", "deep", "bound", "beside", "a b", "file"}) {
            const int fd = ::open((tmp / name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const std::optional<FolderPlace> place = folder_place(fd, "");
            if (fd < 0 || !place) return std::string("cannot open ") + name;
            // The table can also give no answer. That is printed as "unknown", which matches no
            // expected line, so it cannot pass for "none".
            const std::optional<bool> table = has_mount_inside(fd);
            const std::optional<ClearFailure> walked = find_mount_by_walking(fd, *place);
            ::close(fd);
            text += std::string(name) + ": table " +
                    (table ? (*table ? "mounted" : "none") : "unknown") + ", walk " +
                    (walked ? walked->text : "none") + "\n";
        }
        return text;
    });
    if (!outcome) GTEST_SKIP() << "no mount namespace to be had";
    const std::string mounted = "table mounted, walk " + std::string(MOUNT_INSIDE_TEXT) + "\n";
    // Only "plain" and "beside" are free of mounts. "file" shows that a single file mounted over
    // another counts just as a mounted folder does.
    EXPECT_EQ(*outcome, "plain: table none, walk none\ndeep: " + mounted + "bound: " + mounted +
                            "beside: table none, walk none\na b: " + mounted + "file: " + mounted);
}

// Nothing tells the walk what lies below a folder it may not list: a mount could.
TEST(ClearTree, TheWalkFailsAtAFolderItCannotLookInto) {
    TempDir tmp;
    mkdirp(tmp / "top/sealed/inner");
    ::chmod((tmp / "top/sealed").c_str(), 0);
    // Run without privileges because root could list the folder in spite of its mode 0.
    const std::string text = unprivileged(tmp, [&] {
        const int fd = ::open((tmp / "top").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const std::optional<FolderPlace> place = folder_place(fd, "");
        if (fd < 0 || !place) return std::string("cannot open");
        const std::optional<bool> table = has_mount_inside(fd);
        const std::optional<ClearFailure> walked = find_mount_by_walking(fd, *place);
        ::close(fd);
        // An empty optional does not equal false, so "table none" appears only for a definite no;
        // a found mount and no answer both print "table other".
        return std::string(table == false ? "table none" : "table other") + ", walk " +
               (walked ? walked->text : "none");
    });
    // Here the two differ: the table answers without opening the sealed folder, while the walk
    // reports the refusal as a failure and does not pass the folder over as free of mounts.
    EXPECT_EQ(text, "table none, walk Permission denied (os error 13)");
}

}  // namespace
}  // namespace vornix

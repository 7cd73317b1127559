// Age, note and suggestion of project leftovers.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scan_fixture.hpp"
#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

// One project with a single candidate folder, and the age, note and suggestion expected for it.
struct AgeCase {
    const char*
        candidate;  // __pycache__ is a Cache rule, node_modules a Deps rule, dist a review rule
    // Age of package.json in days; a negative number puts it in the future.
    std::int64_t sibling_days;
    std::optional<std::uint64_t> idle;
    const char* note;
    bool suggested;
};

TEST(WalkClassify, IdleDaysDecideNoteAndSuggestion) {
    // The rows sit on both sides of each limit. Deps are suggested from 30 days and Cache from 7,
    // and a Cache find at 40 days takes the idle project's note instead of its own. The review
    // rule is not suggested even at 400 days.
    const AgeCase cases[] = {
        {"node_modules", 30, 30, "Project idle 30 days; regenerates on next build", true},
        {"node_modules", 29, 29, "Active project (touched 29d ago)", false},
        {"__pycache__", 7, 7, "Cache; rebuilt automatically", true},
        {"__pycache__", 6, 6, "Active project (touched 6d ago)", false},
        {"__pycache__", 40, 40, "Project idle 40 days; regenerates on next build", true},
        {"dist", 400, 400, "Review: JS bundle output; check before clearing", false},
        {"node_modules", -3, 0, "Active project (touched 0d ago)", false},  // sibling in the future
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(std::string(c.candidate) + " " + std::to_string(c.sibling_days));
        TempDir tmp;
        // package.json is both the marker that node_modules needs and the dated sibling that sets
        // the age.
        write_file(tmp / "p/package.json", 10, days_ago(c.sibling_days));
        write_file(tmp / (std::string("p/") + c.candidate + "/x"), 2 * MiB);
        // Newer files deeper inside the project do not count.
        write_file(tmp / "p/src/main.js", 10);
        // Must come after main.js is written, because creating a file updates its folder's time.
        // One day older than package.json, src cannot become the newest sibling.
        set_mtime(tmp / "p/src", days_ago(c.sibling_days + 1));
        const auto items = walk(tmp.path());
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].idle_days, c.idle);
        EXPECT_EQ(items[0].note, c.note);
        EXPECT_EQ(items[0].suggested, c.suggested);
        // A find that asks for review must not be suggested at the same time.
        EXPECT_FALSE(items[0].suggested && items[0].review);
    }
}

TEST(WalkClassify, TheNewestSiblingCountsAndTheFindItselfDoesNot) {
    TempDir tmp;
    write_file(tmp / "p/package.json", 1, days_ago(90));
    write_file(tmp / "p/README.md", 1, days_ago(45));
    make_symlink("nowhere", tmp / "p/broken");  // a link's own time counts
    // Has to set the time of the link itself, since its target does not exist.
    set_mtime(tmp / "p/broken", days_ago(60));
    write_file(tmp / "p/node_modules/x", 2 * MiB);
    // Set after the file inside is written. If the find counted as its own sibling, the age would
    // be 0.
    set_mtime(tmp / "p/node_modules", days_ago(0));
    const auto items = walk(tmp.path());
    ASSERT_EQ(items.size(), 1u);
    // The siblings are 90, 45 and 60 days old, and the newest one decides.
    EXPECT_EQ(items[0].idle_days, 45u);
}

TEST(WalkClassify, AFindAloneInItsFolderHasNoAge) {
    TempDir tmp;
    write_file(tmp / "p/__pycache__/x.pyc", 2 * MiB);
    const auto items = walk(tmp.path());
    ASSERT_EQ(items.size(), 1u);
    // With no sibling there is nothing to date the project by. The missing age reads as 0 days in
    // the note and is not suggested, although Cache finds need just 7 days.
    EXPECT_EQ(items[0].idle_days, std::nullopt);
    EXPECT_EQ(items[0].note, "Active project (touched 0d ago)");
    EXPECT_FALSE(items[0].suggested);
    EXPECT_EQ(items[0].category, Category::Cache);
    EXPECT_EQ(items[0].label, "Python");
}

TEST(WalkClassify, ReviewFindsCarryTheRuleLabel) {
    TempDir tmp;
    // pyvenv.cfg lies inside the candidate and makes the rule hold; setup.py beside it supplies
    // the age. At 500 days the age alone would be enough for a suggestion, so the review flag is
    // what prevents it.
    write_file(tmp / "p/.venv/pyvenv.cfg", 10, days_ago(500));
    write_file(tmp / "p/.venv/lib/site.py", 2 * MiB);
    write_file(tmp / "p/setup.py", 1, days_ago(500));
    const auto items = walk(tmp.path());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].note, "Review: Python venv output; check before clearing");
    EXPECT_TRUE(items[0].review);
    EXPECT_FALSE(items[0].suggested);
    EXPECT_EQ(items[0].category, Category::Deps);
}

TEST(MeasureFolder, SumsRecordedLengthsWithoutFollowingLinks) {
    TempDir tmp;
    write_file(tmp / "big", 5 * MiB);
    write_file(tmp / "m/a", 100);
    write_file(tmp / "m/deep/b", 200);
    write_file(tmp / "m/deep/deeper/c", 0);
    make_symlink(tmp / "big", tmp / "m/link-to-file");
    // Following this link would lead back to the root and into m again without end.
    make_symlink(tmp.path(), tmp / "m/deep/link-to-root");
    ASSERT_EQ(::link((tmp / "m/a").c_str(), (tmp / "m/hard").c_str()), 0);
    StopFlag stop{false};
    const FolderSize size = measure_folder(tmp / "m", stop);
    // a, b and the second name of a give 100 + 200 + 100 = 400 bytes. The empty c adds a file but
    // no bytes, and the links add neither, although big holds 5 MiB.
    EXPECT_EQ(size.bytes, 400u);  // the hard link counts again
    EXPECT_EQ(size.files, 4u);

    // A link given as the folder itself is followed.
    make_symlink(tmp / "m", tmp / "m-link");
    EXPECT_EQ(measure_folder(tmp / "m-link", stop).bytes, 400u);
    EXPECT_EQ(measure_folder(tmp / "missing", stop).files, 0u);

    // With the flag already set, nothing is summed, so a zero result can also mean that the
    // measurement was stopped.
    stop = true;
    EXPECT_EQ(measure_folder(tmp / "m", stop).files, 0u);
}

TEST(WalkProgress, OneUpdatePer256ListedFolders) {
    // The count is published in whole steps: 300 folders give one step of 256, and the other 44
    // are not added at the end. With 255 no step is reached and the count stays 0.
    for (const auto& [folders, expected] : {std::pair{300, 256u}, std::pair{255, 0u}}) {
        TempDir tmp;
        for (int i = 1; i < folders; ++i) mkdirp(tmp / ("d" + std::to_string(i)));  // plus the root
        ScanState state;
        StopFlag stop{false};
        walk_root(tmp.path(), {tmp.path()}, stop, state);
        EXPECT_EQ(state.folders_scanned, expected) << folders;
        // The path is written together with the count, so without an update there is nothing to
        // check.
        if (expected > 0) {
            EXPECT_TRUE(state.current_path.starts_with(tmp.path()));
        }
    }
}

TEST(WalkStop, AStoppedWalkReturnsAtTheNextFolder) {
    TempDir tmp;
    write_file(tmp / "p/package.json");
    write_file(tmp / "p/node_modules/x", 2 * MiB);
    ScanState state;
    StopFlag stop{true};
    walk_root(tmp.path(), {tmp.path()}, stop, state);
    EXPECT_TRUE(state.items.empty());
}

TEST(WalkBadInput, MissingRootsFileRootsAndUnreadableFolders) {
    TempDir tmp;
    write_file(tmp / "file", 10);
    EXPECT_TRUE(walk(tmp / "missing").empty());
    // A root that is a plain file cannot be listed as a folder and gives no finds instead of an
    // error.
    EXPECT_TRUE(walk(tmp / "file").empty());
    write_file(tmp / "locked/p/package.json");
    write_file(tmp / "locked/p/node_modules/x", 2 * MiB);
    write_file(tmp / "open/p/package.json");
    write_file(tmp / "open/p/node_modules/x", 2 * MiB);
    write_file(tmp / "open/p/node_modules/sealed/y", 3 * MiB);
    write_file(tmp / "open/p/node_modules/z", 1);
    ::chmod((tmp / "locked").c_str(), 0);
    ::chmod((tmp / "open/p/node_modules/sealed").c_str(), 0);  // measured without it
    // A privileged user can read folders whatever their mode, so the walk has to run without those
    // rights for the two chmod calls to matter.
    const std::string seen = unprivileged(tmp, [&] {
        std::string out;
        for (const auto& i : walk(tmp.path())) out += i.path + " " + std::to_string(i.size) + "\n";
        return out;
    });
    // x and z add up to 2 MiB + 1. The 3 MiB in the sealed folder are missing from the size but do
    // not suppress the find, and the locked project does not show up at all.
    EXPECT_EQ(seen, tmp / "open/p/node_modules" + " " + std::to_string(2 * MiB + 1) + "\n");
}

}  // namespace
}  // namespace vornix

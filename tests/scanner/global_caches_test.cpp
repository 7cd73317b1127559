/*
 * Exercises collect_global_finds on throwaway home folders: a test lays out files, passes the home
 * path to collect and checks the items that come back. Caches and installers share one list, so
 * some tests rely on positions in it and another looks items up by name. File ages are set when
 * the tree is written, which lets the tests pin the day on which an installer's note changes. The
 * mount test collects inside a mount namespace of its own and hands the labels back as text.
 */
#include "scanner/global_caches.hpp"

#include <gtest/gtest.h>

#include <map>

#include "scan_fixture.hpp"
#include "support/mount_namespace.hpp"
#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

// Sets the stop flag before the call, so a stopped run has the stop in force from its start, not
// partway through. The items are moved out without taking the state's mutex, so publishing has to
// be over when the call returns.
std::vector<ScanItem> collect(const std::string& home, bool stopped = false) {
    ScanState state;
    StopFlag stop{stopped};
    collect_global_finds(home, state, stop);
    return std::move(state.items);
}

TEST(GlobalCaches, EmptyCachesAreLeftOutAndThereIsNoMinimumSize) {
    TempDir tmp;
    const std::string home = tmp.path();
    // This cache folder exists but adds up to 0 bytes, which is what leaves it out. The 10 bytes
    // under the Cargo registry are enough for a find.
    write_file(home + "/.npm/_cacache/empty-file");
    write_file(home + "/.cargo/registry/index", 10);
    const auto items = collect(home);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].label, "Cargo registry");
    EXPECT_EQ(items[0].name, "registry");
    EXPECT_EQ(items[0].size, 10u);
    EXPECT_EQ(items[0].files, 1u);
    EXPECT_EQ(items[0].idle_days, std::nullopt);
    EXPECT_EQ(items[0].category, Category::Global);
    EXPECT_EQ(items[0].note, "Global cache; re-downloads on demand");
    EXPECT_TRUE(items[0].suggested);
}

// The files are written in nearly the reverse of the expected order, so creation order cannot
// produce the right result by chance.
TEST(GlobalCaches, OrderIsHomeCachesLibraryCachesDownloadsDesktop) {
    TempDir tmp;
    const std::string home = tmp.path();
    write_file(home + "/Desktop/b.pkg", 1, days_ago(30));
    write_file(home + "/Downloads/a.msi", 1, days_ago(30));
    write_file(home + "/Library/Developer/Xcode/Archives/x", 3);
    write_file(home + "/Library/Caches/Yarn/y", 3);
    write_file(home + "/.cache/node-gyp/h", 3);
    write_file(home + "/real-pip/p", 3);
    mkdirp(home + "/.cache");
    make_symlink(home + "/real-pip", home + "/.cache/pip");  // a link to a folder counts
    write_file(home + "/.npm/_cacache/i", 3);
    const auto items = collect(home);
    std::vector<std::string> labels;
    for (const auto& i : items) labels.push_back(i.label);
    EXPECT_EQ(labels,
              (std::vector<std::string>{"npm cache", "pip cache", "node-gyp headers",
                                        "Xcode Archives", "Yarn cache", "Installer", "Installer"}));
    // Index 3 is Xcode Archives: a find marked for review is not suggested as well.
    EXPECT_EQ(items[3].note, "Review: may hold debug symbols for shipped builds");
    EXPECT_TRUE(items[3].review);
    EXPECT_FALSE(items[3].suggested);
    // Both installers carry the same label, so only their paths show that Downloads comes before
    // Desktop.
    EXPECT_EQ(items[5].path, home + "/Downloads/a.msi");
    EXPECT_EQ(items[6].path, home + "/Desktop/b.pkg");
}

// A clear leaves a mount point alone, so a cache folder that is one frees nothing.
TEST(GlobalCaches, ACacheFolderThatIsAMountPointIsNoFind) {
    TempDir tmp;
    const std::string home = tmp / "home";
    // The ordinary cache is the control: it must still be found while mounted ones beside it are
    // dropped.
    write_file(home + "/.m2/repository/plain.jar", 10);
    write_file(tmp / "elsewhere/bound.crate", 10);
    mkdirp(home + "/.cache");
    // The link's target is itself mounted below, so pip must be dropped. The go-build link points
    // to a folder underneath a mount point, which is not one itself, and stays a find.
    make_symlink(tmp / "mounted-pip", home + "/.cache/pip");
    // A link to a folder on another disk is still a cache.
    make_symlink(tmp / "other-disk/go-build", home + "/.cache/go-build");
    // A failed mount returns its message as the outcome, so the comparison at the end fails and
    // shows the reason.
    const auto outcome = in_own_mount_namespace([&] {
        for (const std::string& failed :
             {mount_here(home + "/.npm/_cacache"),
              mount_here(home + "/.cargo/registry", (tmp / "elsewhere").c_str()),
              mount_here(tmp / "mounted-pip"), mount_here(tmp / "other-disk")}) {
            if (!failed.empty()) return failed;
        }
        // Written after mounting, so the bytes land on the mounted file systems. Without them the
        // mounted caches would be left out for being empty, and the test would prove nothing about
        // mounts.
        write_file(home + "/.npm/_cacache/mounted", 10);
        write_file(tmp / "mounted-pip/wheel", 10);
        write_file(tmp / "other-disk/go-build/linked.a", 10);
        std::string text;
        for (const ScanItem& item : collect(home)) text += item.label + "\n";
        return text;
    });
    if (!outcome) GTEST_SKIP() << "no mount namespace to be had";
    EXPECT_EQ(*outcome, "Maven repo\nGo build cache\n");
}

// Ten entries stand in Downloads and five are finds. Left out are a name that is only an
// extension, a text file, a folder, a link and a file one level down.
TEST(Installers, ExtensionAgeAndKind) {
    TempDir tmp;
    const std::string dl = tmp / "Downloads";
    write_file(dl + "/Setup.EXE", 7, days_ago(1));
    write_file(dl + "/disk.iso", 8, days_ago(365));
    // These two straddle the limit: at 14 days an installer is suggested, at 13 it is still a
    // recent download.
    write_file(dl + "/old.dmg", 9, days_ago(14));
    write_file(dl + "/new.dmg", 9, days_ago(13));
    // A negative age puts the modification time two days ahead. Such a file has no idle days and
    // counts as recent.
    write_file(dl + "/future.pkg", 9, days_ago(-2));
    write_file(dl + "/.dmg", 9, days_ago(40));
    write_file(dl + "/notes.txt", 9, days_ago(40));
    mkdirp(dl + "/Tool.pkg");
    make_symlink(dl + "/old.dmg", dl + "/App.dmg");
    write_file(dl + "/sub/deep.dmg", 9, days_ago(40));
    const auto items = collect(tmp.path());
    std::map<std::string, ScanItem> by_name;
    for (const auto& i : items) by_name[i.name] = i;
    // Checked before the lookups because operator[] on the map adds an empty item for a missing
    // name, which would change the count.
    ASSERT_EQ(by_name.size(), 5u);

    EXPECT_EQ(by_name["Setup.EXE"].note, "Review: could be a portable app");
    EXPECT_TRUE(by_name["Setup.EXE"].review);
    EXPECT_EQ(by_name["Setup.EXE"].idle_days, 1u);
    // Even at 365 days the image stays a review item, so age alone does not make this kind
    // suggested.
    EXPECT_EQ(by_name["disk.iso"].note, "Review: could be a portable app");
    EXPECT_FALSE(by_name["disk.iso"].suggested);
    EXPECT_EQ(by_name["old.dmg"].note, "Installer downloaded 14d ago; app is likely installed");
    EXPECT_TRUE(by_name["old.dmg"].suggested);
    EXPECT_EQ(by_name["old.dmg"].size, 9u);
    EXPECT_EQ(by_name["old.dmg"].files, 1u);
    EXPECT_EQ(by_name["old.dmg"].label, "Installer");
    EXPECT_EQ(by_name["old.dmg"].category, Category::Installer);
    EXPECT_EQ(by_name["new.dmg"].note, "Recent download");
    EXPECT_FALSE(by_name["new.dmg"].suggested);
    EXPECT_EQ(by_name["future.pkg"].note, "Recent download");
    EXPECT_EQ(by_name["future.pkg"].idle_days, std::nullopt);
}

TEST(GlobalCaches, AfterAStopNoCacheIsMeasuredButInstallersStillCome) {
    TempDir tmp;
    // Three bytes are enough for a cache find in a run that is not stopped, so its absence here
    // comes from the stop.
    write_file(tmp / ".npm/_cacache/i", 3);
    write_file(tmp / "Downloads/a.dmg", 3, days_ago(20));
    const auto items = collect(tmp.path(), true);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].category, Category::Installer);
}

TEST(GlobalCaches, NoHomeMeansNoFinds) {
    ScanState state;
    StopFlag stop{false};
    collect_global_finds(std::nullopt, state, stop);
    EXPECT_TRUE(state.items.empty());
}

}  // namespace
}  // namespace vornix

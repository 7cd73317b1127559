// `vornix --scan` end to end, on real fixture trees, comparing whole output.

#include "main/headless_scan.hpp"
#include "main/run_main.hpp"

#include <dirent.h>
#include <gtest/gtest.h>

#include "support/run_program.hpp"
#include "support/temp_tree.hpp"

#include "no_display_message.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

constexpr std::uint64_t MiB = 1'048'576;

// Covers the edges of the layout: 1,023 is the last size shown in plain bytes, and 5,905,580,032
// is 5.5 * 2^30. The label column is 16 wide and the file count 8. A longer value, such as the
// 19-character label or the nine-digit count, is printed whole and pushes the rest of the line
// right.
TEST(ScanListingLine, ColumnsAndWidths) {
    ScanItem item;
    item.size = 1023;
    item.files = 12;
    item.category = Category::Global;
    item.label = "Playwright browsers";
    item.path = "/h/.cache/ms-playwright";
    item.note = "Global cache; re-downloads on demand";
    item.suggested = true;
    EXPECT_EQ(
        scan_listing_line(item),
        "     1023 B       12 files  GLOBAL    *   Playwright browsers /h/.cache/ms-playwright  "
        "[Global cache; re-downloads on demand]\n");
    // An item that is not suggested gets a space in place of the star, so the label still starts
    // in the same column.
    item.suggested = false;
    item.category = Category::Installer;
    item.label = "Installer";
    item.size = 5905580032;
    item.files = 123456789;
    // A lone E9 byte is not valid UTF-8. It is printed as the replacement character U+FFFD, bytes
    // EF BF BD, which keeps the output valid text.
    item.path = "/h/Downloads/caf\xE9.dmg";
    item.note = "Recent download";
    EXPECT_EQ(scan_listing_line(item),
              "    5.50 GB 123456789 files  INSTALLER     Installer        "
              "/h/Downloads/caf\xEF\xBF\xBD.dmg  "
              "[Recent download]\n");
    EXPECT_EQ(scan_total_line(0, 0), "0 items, 0 B total (* = suggested)\n");
    EXPECT_EQ(scan_total_line(3, 3 * MiB + 512 * 1024), "3 items, 3.50 MB total (* = suggested)\n");
}

// The names of `folder`'s entries among `wanted`, in listing order.
std::vector<std::string> listing_order(const std::string& folder,
                                       const std::vector<std::string>& wanted) {
    // readdir() returns entries in an order the file system chooses, so a test that depends on
    // this order has to read it at run time.
    std::vector<std::string> order;
    DIR* dir = ::opendir(folder.c_str());
    while (dirent* e = ::readdir(dir)) {
        if (std::find(wanted.begin(), wanted.end(), e->d_name) != wanted.end())
            order.push_back(e->d_name);
    }
    ::closedir(dir);
    return order;
}

// The five finds are 5, 4, 3, 2 and 2 MiB, which gives the 16.00 MB total. The single extra byte
// in `shop` raises its file count to 2 without changing the rounded size.
TEST(HeadlessScan, PrintsTheFindsLargestFirstWithATotal) {
    TempDir tmp;
    const std::string tree = tmp / "code";
    write_file(tree + "/shop/package.json", 10, days_ago(40));
    write_file(tree + "/shop/node_modules/a/index.js", 3 * MiB);
    write_file(tree + "/shop/node_modules/b/index.js", 1);
    write_file(tree + "/engine/Cargo.toml", 10, days_ago(2));
    write_file(tree + "/engine/target/debug/engine", 5 * MiB);
    write_file(tree + "/site/package.json", 10, days_ago(2));
    write_file(tree + "/site/dist/app.js", 2 * MiB);
    write_file(tree + "/site/.next/cache.bin", 2 * MiB);
    // Writing a file into a folder renews the folder's own date, so these dates are set after the
    // files exist. `.next` is dated 3 days back, yet its expected note says 2d, so the note does
    // not simply repeat the find's own date.
    set_mtime(tree + "/site/dist", days_ago(2));
    set_mtime(tree + "/site/.next", days_ago(3));
    write_file(tree + "/caf\xE9/__pycache__/m.pyc", 4 * MiB);
    write_file(tree + "/caf\xE9/m.py", 1, days_ago(8));
    write_file(tree + "/small/package.json");
    // One byte short of 1 MiB, this find is absent from both the lines and the count of five.
    write_file(tree + "/small/node_modules/x.js", MiB - 1);

    const ProgramRun run = run_vornix(tmp, {"--scan", tree});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");

    const std::string dist = "    2.00 MB        1 files  BUILD         JS bundle        " + tree +
                             "/site/dist  [Review: JS bundle output; check before clearing]\n";
    const std::string next = "    2.00 MB        1 files  BUILD         Next.js          " + tree +
                             "/site/.next  [Active project (touched 2d ago)]\n";
    // Size cannot order the two finds of 2 MiB. The expected text takes them in the folder's
    // listing order, so the test holds on any file system.
    std::string equal_sizes;
    for (const std::string& name : listing_order(tree + "/site", {"dist", ".next"})) {
        equal_sizes += name == "dist" ? dist : next;
    }
    const std::string expected =
        "    5.00 MB        1 files  BUILD         Rust             " + tree +
        "/engine/target  [Active project (touched 2d ago)]\n"
        "    4.00 MB        1 files  CACHE     *   Python           " +
        tree +
        "/caf\xEF\xBF\xBD/__pycache__  [Cache; rebuilt automatically]\n"
        "    3.00 MB        2 files  DEPS      *   Node.js          " +
        tree + "/shop/node_modules  [Project idle 40 days; regenerates on next build]\n" +
        equal_sizes + "5 items, 16.00 MB total (* = suggested)\n";
    EXPECT_EQ(run.out, expected);
}

// A missing folder, a plain file and `--force` in the folder's place give the same result: success
// with an empty total. In particular, the scan does not fall back to some other folder.
TEST(HeadlessScan, NothingToScanPrintsOnlyTheTotal) {
    TempDir tmp;
    write_file(tmp / "a-file", 10);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--scan", tmp / "missing"},
          std::vector<std::string>{"--scan", tmp / "a-file"},
          std::vector<std::string>{"--scan", "--force"}}) {
        const ProgramRun run = run_vornix(tmp, args);
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.out, "0 items, 0 B total (* = suggested)\n") << args[1];
        EXPECT_EQ(run.err, "");
    }
}

// `loop` points back to `a`, above itself, so a scan that followed links would keep descending.
// The third root also contains the other two; counting their finds again would give more than 2 +
// 3 = 5 MB.
TEST(HeadlessScan, SeveralFoldersAndLinkLoops) {
    TempDir tmp;
    write_file(tmp / "a/p/package.json");
    write_file(tmp / "a/p/node_modules/x", 2 * MiB);
    make_symlink(tmp / "a", tmp / "a/p/loop");
    write_file(tmp / "b/package.json");
    write_file(tmp / "b/node_modules/x", 3 * MiB);
    // A root inside another root is scanned once, by its own worker.
    const ProgramRun run = run_vornix(tmp, {"--scan", tmp / "a", tmp.path() + "//b/", tmp.path()});
    EXPECT_EQ(run.exit_code, 0);
    // The root's spelling is kept, double slash included, with just the trailing slash dropped.
    // The space before the path and the "  [" after it pin the whole column, so a longer path
    // through the link would not match.
    EXPECT_NE(run.out.find(" " + tmp.path() + "//b/node_modules  ["), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" " + tmp.path() + "/a/p/node_modules  ["), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("2 items, 5.00 MB total"), std::string::npos) << run.out;
}

// The near misses are a wrong letter case, a leading space, and `--force` without a mode option
// before it.
TEST(EntryModes, AnythingButAnExactOptionIsWindowMode) {
    TempDir tmp;
    // With no display platform to be had, window mode says the window could not open before
    // anything is scanned or printed; a headless mode would never reach Qt.
    for (const char* first : {"--SCAN", " --scan", "--force"}) {
        // Naming a platform that does not exist makes the window fail even on a machine with a
        // display.
        const ProgramRun run = run_vornix(tmp, {first}, {{"QT_QPA_PLATFORM", "no-such-platform"}});
        EXPECT_EQ(run.exit_code, 1) << first;
        EXPECT_EQ(run.out, "") << first;
        EXPECT_EQ(run.err, NO_DISPLAY_MESSAGE) << first;
    }
}

TEST(EntryModes, WindowModeKeepsTheArgumentsThatAreExistingFolders) {
    TempDir tmp;
    mkdirp(tmp / "a");
    mkdirp(tmp / "b");
    write_file(tmp / "file.txt", 1);
    make_symlink(tmp / "a", tmp / "link-to-a");
    const std::vector<std::string> args = {tmp / "a", tmp / "missing", tmp / "file.txt",
                                           "",        tmp / "b",       tmp / "link-to-a"};
    // The order of the arguments is kept and a link to a folder counts as a folder. The link stays
    // under its own name, so `a` appears twice in effect: once directly and once through the link.
    EXPECT_EQ(existing_folders(args), (std::vector<Path>{tmp / "a", tmp / "b", tmp / "link-to-a"}));
}

}  // namespace
}  // namespace vornix

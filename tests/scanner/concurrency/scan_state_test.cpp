// Scans with several workers and a reader taking while they push.

#include <gtest/gtest.h>

#include <algorithm>

#include "../scan_fixture.hpp"
#include "support/home_sandbox.hpp"
#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

// Each project is a package.json beside a node_modules of 1 MiB plus i bytes. The base size puts
// even project 0 at the walk's minimum, so count projects give count finds.
void make_projects(const std::string& root, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string p = root + "/p" + std::to_string(i);
        write_file(p + "/package.json");
        write_file(p + "/node_modules/x", MiB + static_cast<std::uint64_t>(i));
    }
}

TEST(ScanState, NoRootsAndNoGlobalWorkerIsDoneAtOnce) {
    const ScanHandle scan = spawn_scan({}, false);
    std::vector<ScanItem> items;
    EXPECT_TRUE(take_scan_items(*scan.state, items).done);
    EXPECT_TRUE(items.empty());
}

TEST(ScanState, ExtraFinishLeavesZeroWorkersAndDone) {
    ScanState state;
    // One worker finishes twice here. The count is unsigned, so a second decrement without a check
    // would wrap to a huge number and the scan would not look done.
    state.workers_left = 1;
    finish_scan_worker(state);
    finish_scan_worker(state);
    EXPECT_EQ(state.workers_left, 0u);
    EXPECT_TRUE(state.done);
    EXPECT_TRUE(state.current_path.empty());
}

TEST(ScanState, EveryRootHasItsWorkerAndTheReaderGetsEveryFind) {
    TempDir tmp;
    make_projects(tmp / "a", 40);
    make_projects(tmp / "b", 25);
    // The same root twice is walked twice; a missing root changes nothing for the others.
    const ScanHandle scan = spawn_scan({tmp / "a", tmp / "b", tmp / "a", tmp / "missing"}, false);
    const auto items = take_until_done(scan);
    // 40 finds from a, 25 from b and 40 again from the second walk of a make 105. The missing root
    // adds none, but its worker still has to finish or the wait above would not end.
    EXPECT_EQ(items.size(), 105u);
    std::vector<ScanItem> more;
    // Taking again after done is allowed: it reports done once more and hands out nothing twice.
    EXPECT_TRUE(take_scan_items(*scan.state, more).done);
    EXPECT_TRUE(more.empty());
    const auto in_b = std::count_if(items.begin(), items.end(), [&](const ScanItem& i) {
        return i.path.starts_with(tmp / "b/");
    });
    EXPECT_EQ(in_b, 25);
}

TEST(ScanState, AStoppedScanStillReportsDoneAndKeepsEarlierFinds) {
    TempDir tmp;
    make_projects(tmp / "a", 300);
    // These 4000 folders hold no finds and only give each walk more to list, so the stop has more
    // chance to land while the workers are busy.
    for (int i = 0; i < 2000; ++i) mkdirp(tmp / ("a/plain/d" + std::to_string(i) + "/e"));
    const ScanHandle scan = spawn_scan({tmp / "a", tmp / "a", tmp / "a"}, false);
    std::vector<ScanItem> items;
    take_scan_items(*scan.state, items);
    scan.cancel->store(true);
    // Returns only if the stopped workers still count themselves as finished; otherwise this would
    // loop forever.
    const auto rest = take_until_done(scan);
    // The stop can land at any moment, so only the upper bound is certain: three walks of 300
    // projects, 900 finds if all of them end before the stop.
    EXPECT_LE(items.size() + rest.size(), 900u);
}

TEST(ScanState, GlobalWorkerAloneFinishesTheScan) {
    const HomeSandbox sandbox;
    write_file(sandbox.home() + "/.npm/_cacache/index", 10);
    write_file(sandbox.home() + "/Downloads/Tool.dmg", 5, days_ago(20));
    const ScanHandle scan = spawn_scan({}, true);
    const auto items = take_until_done(scan);
    // With no roots, the global worker is the sole producer, which makes the order fixed: caches
    // first, then installers. The 10 and 5 bytes are far below the walk's minimum.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].label, "npm cache");
    EXPECT_EQ(items[1].label, "Installer");
}

TEST(SortItemsBySize, LargestFirstAndStable) {
    std::vector<ScanItem> items(5);
    const std::uint64_t sizes[] = {5, 9, 5, 1, 9};
    for (int i = 0; i < 5; ++i) {
        items[i].size = sizes[i];
        items[i].path = std::to_string(i);
    }
    sort_items_by_size(items);
    // The two nines sit at 1 and 4, the fives at 0 and 2, the one at 3. Equal sizes keep their
    // input order, which gives 1, 4, 0, 2, 3.
    EXPECT_EQ(paths_of(items), (std::vector<std::string>{"1", "4", "0", "2", "3"}));
}

}  // namespace
}  // namespace vornix

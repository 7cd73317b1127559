// The scan itself, without the headless mode's 100 ms take interval, and how soon a stopped scan
// reports done:
//   VORNIX_BENCH_TREE=DIR scan_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "scanner/scan_state.hpp"

namespace {

void BM_ScanTree(benchmark::State& state) {
    const char* tree = std::getenv("VORNIX_BENCH_TREE");
    // Returns before the timed loop, as a null tree must not reach spawn_scan.
    if (tree == nullptr) {
        state.SkipWithError("set VORNIX_BENCH_TREE to a tree made by make_bench_tree");
        return;
    }
    std::size_t finds = 0;
    for (auto _ : state) {
        const vornix::ScanHandle scan = vornix::spawn_scan({tree}, false);
        std::vector<vornix::ScanItem> items;
        // The scan goes on while this thread polls, so the measured time can include most of one
        // nap, 200 microseconds or a little more, after the scan has finished.
        while (!vornix::take_scan_items(*scan.state, items).done) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        finds = items.size();
    }
    state.counters["finds"] = static_cast<double>(finds);
}
// Real time is measured because this thread mostly sleeps, and its CPU time would leave out the
// scan work done elsewhere.
BENCHMARK(BM_ScanTree)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// How long a scan takes to report done once stopped 20 ms after its start.
void BM_StopToDone(benchmark::State& state) {
    const char* tree = std::getenv("VORNIX_BENCH_TREE");
    if (tree == nullptr) {
        state.SkipWithError("set VORNIX_BENCH_TREE to a tree made by make_bench_tree");
        return;
    }
    for (auto _ : state) {
        // Starting the scan and its 20 ms head start stay out of the timing, which resumes just
        // before the stop flag is set.
        state.PauseTiming();
        const vornix::ScanHandle scan = vornix::spawn_scan({tree}, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        state.ResumeTiming();
        scan.cancel->store(true);
        std::vector<vornix::ScanItem> items;
        // Setting the flag does not wait for the scan, so the loop takes results until done is
        // reported. The shorter nap keeps the polling error small against a brief wait.
        while (!vornix::take_scan_items(*scan.state, items).done) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
}
BENCHMARK(BM_StopToDone)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

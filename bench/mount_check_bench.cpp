// What it costs to tell whether anything is mounted inside a folder before it is cleared: the
// kernel's mount table against a walk of every folder inside.
//   VORNIX_BENCH_TREE=DIR mount_check_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/mount_table.hpp"
#include "scanner/clear_tree.hpp"

namespace {

// The tree's top folder, open, or -1 after reporting why not.
int open_tree(benchmark::State& state) {
    const char* tree = std::getenv("VORNIX_BENCH_TREE");
    if (tree == nullptr) {
        state.SkipWithError("set VORNIX_BENCH_TREE to a tree made by make_bench_tree");
        return -1;
    }
    const int fd = ::open(tree, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) state.SkipWithError("cannot open VORNIX_BENCH_TREE");
    return fd;
}

void BM_MountTable(benchmark::State& state) {
    const int fd = open_tree(state);
    if (fd < 0) return;
    for (auto _ : state) benchmark::DoNotOptimize(vornix::has_mount_inside(fd));
    ::close(fd);
}
BENCHMARK(BM_MountTable)->Unit(benchmark::kMicrosecond);

void BM_WalkFolders(benchmark::State& state) {
    const int fd = open_tree(state);
    if (fd < 0) return;
    const std::optional<vornix::FolderPlace> place = vornix::folder_place(fd, "");
    if (!place) {
        state.SkipWithError("no place for VORNIX_BENCH_TREE");
        ::close(fd);
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(vornix::find_mount_by_walking(fd, *place));
    ::close(fd);
}
BENCHMARK(BM_WalkFolders)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

// The frame stages of the main window over 50,000 finds: whole frames in search mode under two
// text chips, made from nothing; the frame after one input or one poll, keeping what it can
// from the frame before; each stage alone; and what search mode and a poll work out per item.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "generated_items.hpp"
#include "scanner/drives.hpp"
#include "view/frame_memo.hpp"
#include "view/frame_stages.hpp"
#include "view/list_facts.hpp"
#include "view/list_rows.hpp"
#include "view/palette.hpp"
#include "view/view_item.hpp"

namespace vornix {
namespace {

constexpr std::size_t ITEM_COUNT = 50'000;

using bench::generate_scan_items;

const std::vector<ViewItem>& items() {
    static const std::vector<ViewItem> items =
        bench::generate_view_items(ITEM_COUNT, 42, bench::Checks::None);
    return items;
}

// The generated paths lie under / and /Volumes/Data. None is under /Volumes/Backup, so the third
// drive stands for one without finds.
std::vector<Drive> drives() {
    std::vector<Drive> out(3);
    out[0].mount = "/";
    out[1].mount = "/Volumes/Data";
    out[2].mount = "/Volumes/Backup";
    return out;
}

// Search mode with two text chips. Arguments: which chips, and whether text is typed.
void frame_stages(benchmark::State& state) {
    // The first pair uses longer words and the second single letters, so the runs set narrow text
    // against broad text.
    const std::vector<FilterChip> chips =
        state.range(0) == 0 ? std::vector<FilterChip>{ByText{"node"}, ByText{"project-1"}}
                            : std::vector<FilterChip>{ByText{"o"}, ByText{"e"}};
    const std::string query = state.range(1) == 0 ? "" : "ma";
    const std::vector<Drive> drive_list = drives();
    // These live outside the loop, so a pass starts from the rows, cursor and suggestions the one
    // before it left, as successive frames do.
    std::vector<ListRow> rows;
    std::vector<FilterSuggestion> suggestions;
    std::optional<std::size_t> cursor;
    std::optional<std::size_t> highlighted = 0;
    bool dark = false;
    for (auto _ : state) {
        const Palette palette =
            run_view_frame_stages({.mode = "system",
                                   .appearance = WindowAppearance::Dark,
                                   .items = items(),
                                   .chips = chips,
                                   .search_mode = true,
                                   .query = query,
                                   .editing_chip = std::nullopt,
                                   .drives = drive_list},
                                  {dark, rows, cursor, suggestions, highlighted});
        // Nothing else in the loop uses the results; marking them as used keeps the compiler from
        // dropping the work that makes them.
        benchmark::DoNotOptimize(palette);
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(suggestions.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["suggestions"] = static_cast<double>(suggestions.size());
}
// The four pairs combine both chip sets with an empty and a typed query: {1, 1} is the chips o and
// e with ma typed.
BENCHMARK(frame_stages)
    ->ArgNames({"broad_chips", "typed"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// Frames as the window runs them, keeping what they can from the frame before: a frame in list
// mode with two broad chips, then (timed) the frame after one input or one poll, on the outputs
// the first frame left. Argument: 0 the editor opened; 1 a chip edit started in the open editor;
// 2 a letter typed in it; 3 the finds listed in a poll that ends the scan, 4 the same while the
// scan runs.
void frame_after(benchmark::State& state) {
    const std::vector<FilterChip> chips = {BySize{104'857'600}, ByLastUsed{30}};
    const std::vector<Drive> drive_list = drives();
    const FrameInputs list_mode{.mode = "system",
                                .appearance = WindowAppearance::Dark,
                                .items = items(),
                                .chips = chips,
                                .query = "",
                                .editing_chip = std::nullopt,
                                .drives = drive_list};
    FrameInputs before = list_mode;
    FrameInputs after = list_mode;
    const std::int64_t input = state.range(0);
    if (input == 0) {
        after.search_mode = true;
    } else if (input <= 2) {
        before.search_mode = true;
        after.search_mode = true;
        if (input == 1) after.editing_chip = 1;
        if (input == 2) after.query = "n";
    } else {
        before.items = {};
        before.scanning = true;
        after.scanning = input == 4;
    }
    // The main view's fields and memo, made again before each pair of frames while the clock is
    // stopped, so that no freeing of the last pair's is timed.
    std::optional<FrameMemo> memo;
    bool dark = false;
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    std::vector<FilterSuggestion> suggestions;
    std::optional<std::size_t> highlighted;
    const FrameOutputs outputs{dark, rows, cursor, suggestions, highlighted};
    for (auto _ : state) {
        state.PauseTiming();
        memo.emplace();
        dark = false;
        rows = std::vector<ListRow>();
        cursor = 3;
        suggestions = std::vector<FilterSuggestion>();
        highlighted.reset();
        run_view_frame_stages(before, outputs, *memo);
        state.ResumeTiming();
        run_view_frame_stages(after, outputs, *memo);
        benchmark::DoNotOptimize(suggestions.data());
    }
}
BENCHMARK(frame_after)->ArgNames({"input"})->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Each stage alone, each gathering the items itself.
void list_rows_only(benchmark::State& state) {
    // The same chips as broad_chips 1 above, so this time can be set against that of a whole
    // frame.
    const std::vector<FilterChip> chips = {ByText{"o"}, ByText{"e"}};
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    for (auto _ : state) {
        rebuild_list_rows(items(), chips, rows, cursor);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(list_rows_only)->Unit(benchmark::kMillisecond);

void suggestions_only(benchmark::State& state) {
    const std::vector<FilterChip> chips = {ByText{"o"}, ByText{"e"}};
    const std::vector<Drive> drive_list = drives();
    std::vector<FilterSuggestion> suggestions;
    std::optional<std::size_t> highlighted;
    for (auto _ : state) {
        // The inputs match the frame with broad_chips 1 and typed 0, except that the highlight
        // starts empty here and at 0 there.
        build_filter_suggestions({.query = "",
                                  .chips = chips,
                                  .editing_chip = std::nullopt,
                                  .items = items(),
                                  .drives = drive_list},
                                 suggestions, highlighted);
        benchmark::DoNotOptimize(suggestions.data());
    }
}
BENCHMARK(suggestions_only)->Unit(benchmark::kMillisecond);

// What search mode works out once per list: names, drives and search texts.
void list_facts(benchmark::State& state) {
    const std::vector<Drive> drive_list = drives();
    for (auto _ : state) {
        const ListFacts facts(items(), drive_list);
        benchmark::DoNotOptimize(facts.projects().data());
    }
}
BENCHMARK(list_facts)->Unit(benchmark::kMillisecond);

// What a poll pays to list 5,000 new finds (the keys are worked out once per item).
void make_view_items(benchmark::State& state) {
    const std::vector<ScanItem> finds = generate_scan_items(5'000, 7);
    for (auto _ : state) {
        std::vector<ViewItem> out;
        // Taking the room up front keeps growth from moving items already made, which would add to
        // the cost per item.
        out.reserve(finds.size());
        // The finds are copied, not moved, because the next pass reads them again and would
        // otherwise meet emptied items.
        for (const ScanItem& item : finds) out.emplace_back(item, false);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(make_view_items)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornix

BENCHMARK_MAIN();

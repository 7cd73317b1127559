// The frame stages of the main window in search mode over a large result list: palette, list
// rows with cursor repair under two text chips, and the filter suggestions.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "scanner/drives.hpp"
#include "view/frame_stages.hpp"
#include "view/list_rows.hpp"
#include "view/palette.hpp"
#include "view/view_item.hpp"

namespace vornix {
namespace {

constexpr std::size_t ITEM_COUNT = 50'000;

struct Kind {
    const char* name;
    const char* label;
    Category category;
};

constexpr Kind KINDS[] = {
    {"node_modules", "Node.js", Category::Deps},
    {"target", "Rust", Category::Build},
    {"build", "Gradle", Category::Build},
    {".gradle", "Gradle", Category::Cache},
    {"vendor", "PHP", Category::Deps},
    {"Pods", "CocoaPods", Category::Deps},
    {"__pycache__", "Python", Category::Cache},
    {".venv", "Python", Category::Deps},
    {"DerivedData", "Xcode", Category::Build},
    {".dart_tool", "Flutter", Category::Cache},
    {"bin", ".NET", Category::Build},
    {"target", "Maven", Category::Build},
};

constexpr const char* GLOBALS[] = {"npm", "Cargo", "Gradle", "Maven", "pip", "Yarn", "Go"};

std::vector<ScanItem> generate_scan_items(std::size_t count, unsigned seed) {
    std::mt19937_64 random(seed);
    std::vector<ScanItem> out;
    out.reserve(count);
    const char* roots[] = {"/Users/dev/code", "/Users/dev/work/clients", "/Volumes/Data/src"};
    for (std::size_t i = 0; i < count; ++i) {
        ScanItem item;
        const std::uint64_t roll = random() % 100;
        if (roll < 3) {
            const char* cache = GLOBALS[random() % std::size(GLOBALS)];
            item.name = "cache-" + std::to_string(i);
            item.path = std::string("/Users/dev/Library/Caches/") + cache + "/" + item.name;
            item.label = cache;
            item.category = Category::Global;
        } else if (roll < 5) {
            item.name = "Setup-" + std::to_string(i) + ".dmg";
            item.path = "/Users/dev/Downloads/" + item.name;
            item.label = "Installer";
            item.category = Category::Installer;
            item.idle_days = random() % 800;
        } else {
            const Kind& kind = KINDS[random() % std::size(KINDS)];
            const std::string project = "project-" + std::to_string(random() % 8000);
            item.name = kind.name;
            item.path =
                std::string(roots[random() % std::size(roots)]) + "/" + project + "/" + kind.name;
            item.label = kind.label;
            item.category = kind.category;
            item.idle_days = random() % 900;
            item.suggested = random() % 3 == 0;
            item.review = !item.suggested && random() % 8 == 0;
        }
        item.size = (std::uint64_t{1} << 20) + random() % (std::uint64_t{4} << 30);
        item.files = random() % 100'000;
        out.push_back(std::move(item));
    }
    return out;
}

const std::vector<ViewItem>& items() {
    static const std::vector<ViewItem> items = [] {
        std::vector<ViewItem> out;
        for (ScanItem& item : generate_scan_items(ITEM_COUNT, 42)) {
            out.emplace_back(std::move(item), false);
        }
        std::stable_sort(out.begin(), out.end(), [](const ViewItem& a, const ViewItem& b) {
            return a.item.size > b.item.size;
        });
        return out;
    }();
    return items;
}

std::vector<Drive> drives() {
    std::vector<Drive> out(3);
    out[0].mount = "/";
    out[1].mount = "/Volumes/Data";
    out[2].mount = "/Volumes/Backup";
    return out;
}

// Search mode with two text chips. Arguments: which chips, and whether text is typed.
void frame_stages(benchmark::State& state) {
    const std::vector<FilterChip> chips =
        state.range(0) == 0 ? std::vector<FilterChip>{ByText{"node"}, ByText{"project-1"}}
                            : std::vector<FilterChip>{ByText{"o"}, ByText{"e"}};
    const std::string query = state.range(1) == 0 ? "" : "ma";
    const std::vector<Drive> drive_list = drives();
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
        benchmark::DoNotOptimize(palette);
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(suggestions.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["suggestions"] = static_cast<double>(suggestions.size());
}
BENCHMARK(frame_stages)
    ->ArgNames({"broad_chips", "typed"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// Each stage alone, each gathering the items itself.
void list_rows_only(benchmark::State& state) {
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

// What a poll pays to list 5,000 new finds (the keys are worked out once per item).
void make_view_items(benchmark::State& state) {
    const std::vector<ScanItem> finds = generate_scan_items(5'000, 7);
    for (auto _ : state) {
        std::vector<ViewItem> out;
        out.reserve(finds.size());
        for (const ScanItem& item : finds) out.emplace_back(item, false);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(make_view_items)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornix

BENCHMARK_MAIN();

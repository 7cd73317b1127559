/*
 * Draws finds from a seeded 64-bit Mersenne Twister, so the same count and seed give the same list
 * on each run. The raw finds come out in index order; the view list is built from them by sorting
 * on size and moving each find into its view item. The draws share one random stream, so adding,
 * dropping or reordering one shifts what follows and makes timings hard to compare with earlier
 * ones.
 */
#pragma once
// A deterministic result list for the benchmarks: project leftovers under three roots, with a
// few global caches and installers.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "scanner/scan_item.hpp"
#include "scanner/scan_state.hpp"
#include "view/view_item.hpp"

namespace vornix::bench {

struct Kind {
    const char* name;
    const char* label;
    Category category;
};

// A name alone does not identify a kind: "target" stands here for both Rust and Maven, and is
// drawn twice as often as "vendor".
inline constexpr Kind KINDS[] = {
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

inline constexpr const char* GLOBALS[] = {"npm", "Cargo", "Gradle", "Maven", "pip", "Yarn", "Go"};

inline std::vector<ScanItem> generate_scan_items(std::size_t count, unsigned seed) {
    std::mt19937_64 random(seed);
    std::vector<ScanItem> out;
    out.reserve(count);
    const char* roots[] = {"/Users/dev/code", "/Users/dev/work/clients", "/Volumes/Data/src"};
    for (std::size_t i = 0; i < count; ++i) {
        ScanItem item;
        // Rolls 0 to 2 give a global cache, 3 and 4 an installer, the rest a project folder: of
        // 50,000 finds, about 1,500, 1,000 and 47,500.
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
            // No index goes into this name, so two finds can share a path, unlike the numbered
            // caches and installers.
            const std::string project = "project-" + std::to_string(random() % 8000);
            item.name = kind.name;
            item.path =
                std::string(roots[random() % std::size(roots)]) + "/" + project + "/" + kind.name;
            item.label = kind.label;
            item.category = kind.category;
            item.idle_days = random() % 900;
            item.suggested = random() % 3 == 0;
            // A suggested find skips the second draw, so the two flags are never both set; about
            // one project find in twelve gets this one.
            item.review = !item.suggested && random() % 8 == 0;
        }
        // From 1 MiB to just under 4 GiB + 1 MiB; the 64-bit operands keep the shift from
        // overflowing an int.
        item.size = (std::uint64_t{1} << 20) + random() % (std::uint64_t{4} << 30);
        item.files = random() % 100'000;
        out.push_back(std::move(item));
    }
    return out;
}

enum class Checks { None, Suggested };

// The same finds as the window lists them, largest first; checked as suggested when asked.
inline std::vector<ViewItem> generate_view_items(std::size_t count, unsigned seed, Checks checks) {
    std::vector<ScanItem> items = generate_scan_items(count, seed);
    sort_items_by_size(items);
    std::vector<ViewItem> out;
    out.reserve(count);
    for (ScanItem& item : items) {
        // Read before the move on the next line, which gives the find away.
        const bool checked = checks == Checks::Suggested && item.suggested;
        out.emplace_back(std::move(item), checked);
    }
    return out;
}

}  // namespace vornix::bench

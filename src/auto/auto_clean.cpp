#include "auto/auto_clean.hpp"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <unordered_set>

#include "common/saturating_sum.hpp"
#include "scanner/clearer.hpp"
#include "scanner/scan_state.hpp"

namespace vornix {

namespace {

bool category_switched_on(const Settings& settings, Category category) {
    switch (category) {
        case Category::Deps:
            return settings.deps;
        case Category::Build:
            return settings.builds;
        case Category::Cache:
            return settings.caches;
        case Category::Installer:
            return settings.installers;
        // Has no switch of its own: global finds are refused whatever the settings say.
        case Category::Global:
            return false;
    }
    return false;
}

struct IdentityHash {
    std::size_t operator()(const FileIdentity& id) const {
        return std::hash<std::uint64_t>{}(id.device * 0x9E3779B97F4A7C15ULL ^ id.inode);
    }
};

// Finds that are one object reached twice, so that the second is not cleared (and failed) once
// more: a folder by its identity, however its path is spelt ("W/p/.." is "W"); a file by its
// path, since each of a file's names must go before its space is freed.
class SeenFinds {
  public:
    bool first_time(const ScanItem& item) {
        if (item.identity && item.category != Category::Installer) {
            return identities_.insert(*item.identity).second;
        }
        return paths_.insert(path_prefix_key(item.path)).second;
    }

  private:
    std::unordered_set<FileIdentity, IdentityHash> identities_;
    std::unordered_set<std::string> paths_;
};

}  // namespace

std::optional<std::uint64_t> seconds_since_epoch() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    if (seconds < 0) return std::nullopt;
    return static_cast<std::uint64_t>(seconds);
}

AutoCleanScanPlan auto_clean_scan_plan(const Settings& settings, const std::vector<Drive>& drives) {
    if (!settings.folders.empty()) return {settings.folders, false};
    AutoCleanScanPlan plan;
    for (const Drive& drive : drives) plan.roots.push_back(drive.mount);
    // Global caches would be refused later anyway, so the global part of the scan runs only if
    // installers are wanted.
    plan.include_global = settings.installers;
    return plan;
}

bool auto_clean_allows(const Settings& settings, const ScanItem& item) {
    if (!category_switched_on(settings, item.category) || item.review) return false;
    // An unknown idle time counts as not idle long enough. With days at 30, an item idle for 30
    // days passes and one idle for 29 does not.
    if (!item.idle_days || *item.idle_days < settings.days) return false;
    return std::none_of(settings.keep.begin(), settings.keep.end(),
                        [&](const Path& kept) { return path_starts_with(item.path, kept); });
}

std::vector<ScanItem> select_auto_clean_items(const Settings& settings,
                                              std::vector<ScanItem> finds) {
    // Roots that are one folder spelt twice ("W", "W/", "W/p/..") find the same folders more
    // than once; a second clear would fail though nothing went wrong.
    SeenFinds seen;
    std::erase_if(finds, [&](const ScanItem& item) {
        return !auto_clean_allows(settings, item) || !seen.first_time(item);
    });
    sort_items_by_size(finds);
    return finds;
}

std::vector<ScanItem> collect_auto_clean_items(const Settings& settings) {
    // Drives are listed only when no folders are set; a folder list never touches them.
    const AutoCleanScanPlan plan = settings.folders.empty()
                                       ? auto_clean_scan_plan(settings, list_drives())
                                       : auto_clean_scan_plan(settings, {});
    const ScanHandle scan = spawn_scan(plan.roots, plan.include_global);
    std::vector<ScanItem> finds;
    for (;;) {
        // sleep_for resumes after a signal for the time left.
        std::this_thread::sleep_for(SCAN_POLL_INTERVAL);
        // Every pass collects into the same vector, and the pass that reports done ends the loop.
        // There is no time limit.
        if (take_scan_items(*scan.state, finds).done) break;
    }
    return select_auto_clean_items(settings, std::move(finds));
}

Run run_auto_clean(const Settings& settings, bool scheduled) {
    Run run;
    run.at = seconds_since_epoch().value_or(0);
    run.scheduled = scheduled;

    const std::vector<ScanItem> selected = collect_auto_clean_items(settings);
    std::vector<ClearTarget> targets;
    targets.reserve(selected.size());
    for (const ScanItem& item : selected) targets.push_back({item.path, item.identity});
    const std::vector<ClearResult> results = clear_paths(targets, settings.permanent);

    for (std::size_t i = 0; i < results.size() && i < selected.size(); ++i) {
        if (results[i].error) {
            ++run.failed;
        } else {
            ++run.items;
            saturating_add_to(run.bytes, selected[i].size);
        }
    }
    append_run(run);
    return run;
}

}  // namespace vornix

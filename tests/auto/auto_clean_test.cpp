/*
 * Checks how auto-clean chooses its scan roots, accepts or refuses a find, drops duplicates,
 * orders the rest, and then clears and records them. The earlier tests pass made-up finds from
 * item() straight to the planning, filtering and selecting functions. The AutoCleanTree tests
 * write real projects into a sandboxed home, start from rules(), and go through sandboxed_collect
 * or sandboxed_run, which check the folder list before the real code starts. Expected lists run
 * from the largest find to the smallest, with ties in input order. A run deletes part of what
 * SetUp wrote, so a second run within one test needs the tree written again.
 */
#include "auto/auto_clean.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "support/home_sandbox.hpp"

namespace vornix {
namespace {

using test::days_ago;
using test::exists_no_follow;
using test::HomeSandbox;
using test::write_file;

constexpr std::uint64_t MIB = 1'048'576;

// Whether `folder`, with its links and ".." resolved, lies inside the sandbox.
bool resolves_inside(const HomeSandbox& sandbox, const Path& folder) {
    // canonical() reports a path that does not exist through this code instead of throwing, and
    // such a folder then counts as outside.
    std::error_code failed;
    const std::filesystem::path real = std::filesystem::canonical(folder, failed);
    if (failed) return false;
    const std::filesystem::path base = std::filesystem::canonical(sandbox.dir.path(), failed);
    // If the sandbox path could not be resolved, `base` is empty and means nothing as a prefix, so
    // the error is tested before the comparison.
    return !failed && path_starts_with(real.string(), base.string());
}

// A scan or run over an empty folder list would walk every drive of this machine and clear
// what it finds: refuse anything but folders inside the sandbox.
void check_sandboxed(const HomeSandbox& sandbox, const Settings& settings) {
    if (settings.folders.empty()) throw std::logic_error("refused: auto-clean without folders");
    for (const Path& folder : settings.folders) {
        // One of the two tests is enough: the folder is resolved on disk only when contains() has
        // said no, which lets in a spelling that leads back into the sandbox through links or
        // "..".
        if (!sandbox.dir.contains(folder) && !resolves_inside(sandbox, folder))
            throw std::logic_error("refused: " + folder);
    }
}

// The check throws before the scan starts, so a refused list fails the test without a single
// folder being walked.
std::vector<ScanItem> sandboxed_collect(const HomeSandbox& sandbox, const Settings& settings) {
    check_sandboxed(sandbox, settings);
    return collect_auto_clean_items(settings);
}

// Tests must start a run through here, because run_auto_clean deletes what it selects. `scheduled`
// is passed on unchanged and is expected back in the returned Run.
vornix::Run sandboxed_run(const HomeSandbox& sandbox, const Settings& settings, bool scheduled) {
    check_sandboxed(sandbox, settings);
    return run_auto_clean(settings, scheduled);
}

// Builds a find without a disk. It sets no identity, so tests that need one add it themselves, and
// an `idle_days` of nullopt stands for an unknown age.
ScanItem item(Category category, std::optional<std::uint64_t> idle_days, std::string path = "/p/x",
              bool review = false, std::uint64_t size = MIB) {
    ScanItem found;
    found.category = category;
    found.idle_days = idle_days;
    found.path = std::move(path);
    found.review = review;
    found.size = size;
    return found;
}

TEST(AutoCleanScanPlan, FoldersOrEveryDrive) {
    const std::vector<Drive> drives{{"/", "Local disk", 0, 0, false},
                                    {"/media/usb", "USB", 0, 0, true}};
    Settings settings;
    settings.installers = true;
    // Deliberately not in alphabetical order: the plan must keep the folders as the user listed
    // them.
    settings.folders = {"/b", "/a"};
    AutoCleanScanPlan plan = auto_clean_scan_plan(settings, drives);
    EXPECT_EQ(plan.roots, (std::vector<Path>{"/b", "/a"}));
    // Set folders win over the installers switch, which is on here. Once the list is empty, the
    // same switch decides the value: true below, then false when it is turned off.
    EXPECT_FALSE(plan.include_global);

    settings.folders.clear();
    plan = auto_clean_scan_plan(settings, drives);
    EXPECT_EQ(plan.roots, (std::vector<Path>{"/", "/media/usb"}));
    EXPECT_TRUE(plan.include_global);

    settings.installers = false;
    EXPECT_FALSE(auto_clean_scan_plan(settings, drives).include_global);
}

// The age limit is inclusive: with 30 days set, a find idle for 30 passes and one idle for 29 does
// not. Age cannot make up for the other rules, so a Global find or one marked for review is
// refused even at 400 days.
TEST(AutoCleanAllows, CategoriesReviewAndAge) {
    Settings all;
    all.installers = true;
    all.days = 30;
    struct Case {
        ScanItem found;
        bool allowed;
    };
    const Case cases[] = {
        {item(Category::Deps, 30), true},
        {item(Category::Build, 400), true},
        {item(Category::Cache, 31), true},
        {item(Category::Installer, 90), true},
        {item(Category::Global, 400), false},
        {item(Category::Deps, 29), false},
        {item(Category::Deps, std::nullopt), false},
        {item(Category::Build, 400, "/p/dist", true), false},
        {item(Category::Installer, 400, "/d/setup.exe", true), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(auto_clean_allows(all, c.found), c.allowed)
            << c.found.path << " " << int(c.found.category);
    }

    Settings zero = all;
    // A limit of 0 accepts a find used today, but an unknown age is not read as 0 and is still
    // refused.
    zero.days = 0;
    EXPECT_TRUE(auto_clean_allows(zero, item(Category::Cache, 0)));
    EXPECT_FALSE(auto_clean_allows(zero, item(Category::Cache, std::nullopt)));

    // Pairs each switch with the category it governs. Turning one off must refuse its own category
    // and leave the other three allowed, which catches a switch wired to the wrong category.
    const std::pair<bool Settings::*, Category> switches[] = {
        {&Settings::deps, Category::Deps},
        {&Settings::builds, Category::Build},
        {&Settings::caches, Category::Cache},
        {&Settings::installers, Category::Installer}};
    for (const auto& [field, category] : switches) {
        Settings off = all;
        off.*field = false;
        EXPECT_FALSE(auto_clean_allows(off, item(category, 400))) << int(category);
        for (const auto& [other_field, other] : switches) {
            if (other != category) {
                EXPECT_TRUE(auto_clean_allows(off, item(other, 400)));
            }
        }
    }
}

// A kept path protects itself and what lies below it, compared by whole components: "/code/ap" is
// a prefix of the text "/code/app" but not a parent folder. Doubled and trailing slashes do not
// count. "/" and "" have no component that could differ, so they keep everything, while the
// relative "code/app" does not match an absolute path.
TEST(AutoCleanAllows, KeptPathsComponentByComponent) {
    struct Case {
        std::string kept;
        bool excluded;
    };
    const Case cases[] = {
        {"/code/app/node_modules", true},
        {"/code/app", true},
        {"/code/app/", true},
        {"//code///app", true},
        {"/", true},
        {"", true},
        {"/code/ap", false},
        {"/code/apps", false},
        {"/code/app/node_modules/x", false},
        {"code/app", false},
    };
    for (const Case& c : cases) {
        Settings settings;
        // The kept path under test comes second, so a check that stopped at the first entry would
        // fail.
        settings.keep = {"/elsewhere", c.kept};
        EXPECT_EQ(!auto_clean_allows(settings, item(Category::Deps, 99, "/code/app/node_modules")),
                  c.excluded)
            << '"' << c.kept << '"';
    }
}

TEST(SelectAutoCleanItems, FiltersAndSortsStably) {
    Settings settings;
    std::vector<ScanItem> finds{
        item(Category::Deps, 40, "/a", false, 1 * MIB),
        item(Category::Global, 40, "/g", false, 9 * MIB),
        item(Category::Build, 40, "/b", false, 3 * MIB),
        item(Category::Cache, 40, "/c", false, 1 * MIB),
        item(Category::Deps, 2, "/young", false, 8 * MIB),
        item(Category::Deps, 40, "/d", false, 3 * MIB),
    };
    std::vector<std::string> paths;
    for (const ScanItem& found : select_auto_clean_items(settings, finds))
        paths.push_back(found.path);
    // The 9 MiB Global find and the 8 MiB one idle for 2 days are dropped despite their size. "/b"
    // and "/d" tie at 3 MiB and "/a" and "/c" at 1 MiB, and each pair stays in input order.
    EXPECT_EQ(paths, (std::vector<std::string>{"/b", "/d", "/a", "/c"}));
}

// No find here has an identity, so duplicates are told by path alone: repeated slashes, a trailing
// slash and "." make no difference. Six finds become three.
TEST(SelectAutoCleanItems, EachFindOnceWhateverItsSpelling) {
    Settings settings;
    std::vector<ScanItem> finds{
        item(Category::Deps, 40, "/w/p/node_modules", false, 1 * MIB),
        item(Category::Build, 40, "/w/q/target", false, 2 * MIB),
        item(Category::Deps, 40, "/w//p/node_modules/", false, 1 * MIB),
        item(Category::Deps, 40, "/w/./p/node_modules", false, 1 * MIB),
        item(Category::Deps, 40, "w/p/node_modules", false, 1 * MIB),
        item(Category::Build, 40, "/w/q/./target", false, 2 * MIB),
    };
    std::vector<std::string> paths;
    for (const ScanItem& found : select_auto_clean_items(settings, finds))
        paths.push_back(found.path);
    // A relative path is another path; the first spelling of each stays.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/w/q/target", "/w/p/node_modules", "w/p/node_modules"}));
}

// A folder reached twice is one find whatever its path; a file keeps each of its names, since
// all of them must go before its space is freed.
TEST(SelectAutoCleanItems, EachFolderOnceByIdentity) {
    Settings settings;
    settings.installers = true;
    // Takes the find by value and returns it with an identity; two finds given the same `inode`
    // stand for one object on disk.
    const auto with_identity = [](ScanItem found, std::uint64_t inode) {
        found.identity = FileIdentity{7, inode};
        return found;
    };
    std::vector<ScanItem> finds{
        with_identity(item(Category::Deps, 40, "/w/p/node_modules", false, 2 * MIB), 1),
        with_identity(item(Category::Deps, 40, "/w/p/../p/node_modules", false, 2 * MIB), 1),
        with_identity(item(Category::Build, 40, "/w/q/../../w/q/target", false, 3 * MIB), 2),
        with_identity(item(Category::Build, 40, "/w/q/target", false, 3 * MIB), 2),
        item(Category::Cache, 40, "/w/r/__pycache__", false, MIB),
        item(Category::Cache, 40, "/w/r/./__pycache__", false, MIB),
        with_identity(item(Category::Installer, 90, "/h/Downloads/a.dmg", false, MIB), 4),
        with_identity(item(Category::Installer, 90, "/h/Desktop/a.dmg", false, MIB), 4),
        with_identity(item(Category::Installer, 90, "/h/Desktop//a.dmg", false, MIB), 4),
    };
    std::vector<std::string> paths;
    for (const ScanItem& found : select_auto_clean_items(settings, finds))
        paths.push_back(found.path);
    // Nine finds become five. Identities 1 and 2 each keep the spelling met first, even the one
    // with "..". The two caches have no identity and merge by path. The installers share identity
    // 4 yet keep both names, and only "Desktop//a.dmg" falls away as a respelling of
    // "Desktop/a.dmg".
    EXPECT_EQ(paths, (std::vector<std::string>{"/w/q/../../w/q/target", "/w/p/node_modules",
                                               "/w/r/__pycache__", "/h/Downloads/a.dmg",
                                               "/h/Desktop/a.dmg"}));
}

// A tree of real leftovers: which of them a scan with the given rules selects.
class AutoCleanTree : public ::testing::Test {
  protected:
    // The dates go on the files beside the leftovers, which give the ages the tests rely on: 100
    // days for web, 50 for rust, 10 for fresh. Sizes differ so that the expected order is
    // unambiguous. The installer lies outside `root`.
    void SetUp() override {
        write_file(root + "/web/package.json", 10, days_ago(100));
        write_file(root + "/web/node_modules/pkg/index.js", 2 * MIB);
        write_file(root + "/rust/Cargo.toml", 10, days_ago(50));
        write_file(root + "/rust/target/debug/app", 3 * MIB);
        write_file(root + "/fresh/__pycache__/m.pyc", MIB + MIB / 4);
        write_file(root + "/fresh/m.py", 10, days_ago(10));
        // Nothing beside it: its age is unknown.
        write_file(root + "/lone/__pycache__/m.pyc", 5 * MIB);
        write_file(root + "/site/package.json", 10, days_ago(100));
        write_file(root + "/site/dist/bundle.js", 4 * MIB);
        write_file(sandbox.home() + "/Downloads/old.dmg", 6 * MIB, days_ago(200));
    }

    // The folder list must not be empty, or check_sandboxed throws. Age limit and switches keep
    // their defaults, and tests change just what they are about.
    Settings rules() const {
        Settings settings;
        settings.folders = {root};
        return settings;
    }

    static std::vector<std::string> paths_of(const std::vector<ScanItem>& items) {
        std::vector<std::string> paths;
        for (const ScanItem& found : items) paths.push_back(found.path);
        return paths;
    }

    // Must stay declared before `root`, whose initializer reads it: members are initialized in
    // declaration order.
    HomeSandbox sandbox;
    const std::string root = sandbox.dir / "code";
};

TEST_F(AutoCleanTree, SelectsByTheRules) {
    // Installers are never looked for when folders are set, whatever the switch says.
    Settings settings = rules();
    settings.installers = true;
    EXPECT_EQ(paths_of(sandboxed_collect(sandbox, settings)),
              (std::vector<std::string>{root + "/rust/target", root + "/web/node_modules"}));

    // Lets in the 10-day-old cache of `fresh`, last because it is the smallest at 1.25 MiB. The
    // cache in `lone` stays out, since its age is unknown rather than 0, and so does site/dist.
    settings.days = 0;
    EXPECT_EQ(paths_of(sandboxed_collect(sandbox, settings)),
              (std::vector<std::string>{root + "/rust/target", root + "/web/node_modules",
                                        root + "/fresh/__pycache__"}));

    // The kept folder, written with a trailing slash, removes web/node_modules from the list, and
    // the builds switch removes rust/target.
    settings.keep = {root + "/web/"};
    settings.builds = false;
    EXPECT_EQ(paths_of(sandboxed_collect(sandbox, settings)),
              (std::vector<std::string>{root + "/fresh/__pycache__"}));
    // Collecting is a dry step: the finds are still on disk and no run has been recorded.
    EXPECT_TRUE(exists_no_follow(root + "/web/node_modules"));
    EXPECT_TRUE(load_history().empty());
}

// Whole seconds, so the times taken before and after a quick run may be equal; the checks on
// `run.at` therefore include both ends.
std::uint64_t now_seconds() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

TEST_F(AutoCleanTree, RunClearsCountsAndRecords) {
    Settings settings = rules();
    settings.permanent = true;
    const std::uint64_t before = now_seconds();
    const vornix::Run run = sandboxed_run(sandbox, settings, true);
    const std::uint64_t after = now_seconds();

    EXPECT_EQ(run.items, 2u);
    // 3 MiB from rust/target and 2 MiB from web/node_modules.
    EXPECT_EQ(run.bytes, 5 * MIB);
    EXPECT_EQ(run.failed, 0u);
    EXPECT_TRUE(run.scheduled);
    EXPECT_FALSE(run.note.has_value());
    EXPECT_GE(run.at, before);
    EXPECT_LE(run.at, after);
    EXPECT_FALSE(exists_no_follow(root + "/web/node_modules"));
    EXPECT_FALSE(exists_no_follow(root + "/rust/target"));
    EXPECT_TRUE(exists_no_follow(root + "/web/package.json"));
    EXPECT_TRUE(exists_no_follow(root + "/site/dist"));
    EXPECT_TRUE(exists_no_follow(root + "/lone/__pycache__"));
    EXPECT_TRUE(exists_no_follow(sandbox.home() + "/Downloads/old.dmg"));
    // The history holds exactly the returned Run, so the record and the return value must agree in
    // every compared field.
    EXPECT_EQ(load_history(), std::vector<vornix::Run>{run});
}

TEST_F(AutoCleanTree, FailedClearsAreCountedAndTheRestCleared) {
    // The Rust project's folder cannot be changed, so its `target` cannot be removed.
    ASSERT_EQ(::chmod((root + "/rust").c_str(), 0555), 0);
    Settings settings = rules();
    settings.permanent = true;
    // Permission bits do not stop root, so the run goes through test::unprivileged. The lambda
    // packs the counts and flags into one string, which is compared outside.
    const std::string outcome = test::unprivileged(sandbox.dir, [&] {
        const vornix::Run run = sandboxed_run(sandbox, settings, false);
        const bool recorded = load_history() == std::vector<vornix::Run>{run};
        return std::to_string(run.items) + " " + std::to_string(run.bytes) + " " +
               std::to_string(run.failed) + (run.scheduled ? " scheduled" : "") +
               (recorded ? " recorded" : "");
    });
    // One item cleared, 2 MiB freed, one failure: the bytes of the target that stayed are not
    // counted. The word "scheduled" is absent because the run was started with false.
    EXPECT_EQ(outcome, "1 " + std::to_string(2 * MIB) + " 1 recorded");
    EXPECT_FALSE(exists_no_follow(root + "/web/node_modules"));
    EXPECT_TRUE(exists_no_follow(root + "/rust/target"));
}

// Repeats, nested folders and detours through ".." lead to the same two finds, which must be
// counted once: 2 items and 5 MiB, with no failure from clearing something already gone.
TEST_F(AutoCleanTree, OverlappingFoldersClearEachFindOnce) {
    const std::vector<std::vector<Path>> folder_lists{
        {root, root + "/", root + "/./web", root},
        {root, root + "/web/.."},
        {root + "/rust/..", root + "/web/../rust", root + "/web/node_modules/.."},
    };
    for (const std::vector<Path>& folders : folder_lists) {
        SCOPED_TRACE(folders.back());
        // The framework has called SetUp once, but the pass before has deleted both leftovers.
        // Writing them again gives each list the same start, and the third list needs
        // web/node_modules to exist because its path goes through it.
        SetUp();
        Settings settings = rules();
        settings.permanent = true;
        settings.folders = folders;
        const vornix::Run run = sandboxed_run(sandbox, settings, true);
        // The time cannot be known beforehand, so the expected value borrows `run.at` and the
        // comparison covers the other fields.
        EXPECT_EQ(run, (vornix::Run{run.at, true, 2, 5 * MIB, 0, {}}));
        EXPECT_FALSE(exists_no_follow(root + "/web/node_modules"));
        EXPECT_FALSE(exists_no_follow(root + "/rust/target"));
    }
}

// The system would read the folder as the project itself, and a clear of what lies "below"
// it as the project.
TEST_F(AutoCleanTree, AFolderHoldingNulFindsAndClearsNothing) {
    using namespace std::string_literals;
    // Another subfolder: read as the project again and again, it made the scan endless.
    write_file(root + "/web/src/index.js", 10);
    for (const bool permanent : {false, true}) {
        Settings settings = rules();
        // With no age limit, an empty result cannot be put down to the leftovers being too young.
        settings.days = 0;
        settings.permanent = permanent;
        // The `s` suffix keeps the NUL as part of the string; a plain literal would end before it
        // and name the real project.
        settings.folders = {root + "/web\0"s};
        ::setenv("XDG_DATA_HOME", (sandbox.dir / "data").c_str(), 1);
        const vornix::Run run = sandboxed_run(sandbox, settings, true);
        ::unsetenv("XDG_DATA_HOME");
        // The folder yields no finds and is not counted as a failure either.
        EXPECT_EQ(run, (vornix::Run{run.at, true, 0, 0, 0, {}}));
        EXPECT_TRUE(exists_no_follow(root + "/web/package.json"));
        EXPECT_TRUE(exists_no_follow(root + "/web/node_modules/pkg/index.js"));
    }
}

TEST_F(AutoCleanTree, RunWithNothingSelectedIsStillRecorded) {
    Settings settings = rules();
    // Older than anything in the tree, so the age rule alone leaves nothing to clear.
    settings.days = 1000;
    settings.permanent = true;
    const vornix::Run run = sandboxed_run(sandbox, settings, true);
    EXPECT_EQ(run, (vornix::Run{run.at, true, 0, 0, 0, {}}));
    // A run that cleared nothing still leaves one entry with zero counts, which shows that it took
    // place.
    EXPECT_EQ(load_history(), std::vector<vornix::Run>{run});
    EXPECT_TRUE(exists_no_follow(root + "/web/node_modules"));
}

}  // namespace
}  // namespace vornix

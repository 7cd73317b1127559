/*
 * Looks under the home folder for known tool caches and for installer files, and pushes each find
 * into the shared scan state. Cache rows that exist as folders are gathered first, then measured
 * one by one, and those holding any bytes become finds. The installer folders come after them and
 * are listed one level deep, with sizes taken from each file's status. Both kinds of find carry
 * the identity that a later clear compares before it removes anything.
 */
#include "scanner/global_caches.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text.hpp"
#include "platform/file_system.hpp"
#include "platform/home.hpp"
#include "scanner/dir_reader.hpp"
#include "scanner/folder_place.hpp"
#include "scanner/leftover_rules.hpp"
#include "scanner/measure.hpp"
#include "scanner/walk.hpp"

namespace vornix {

// Paths are relative to the home folder, and the last field is the review flag, which keeps a find
// from being suggested. The array size must match the rows: a larger one would add rows with empty
// paths.
const std::array<GlobalCacheDir, 21> HOME_CACHE_DIRS = {{
    {".npm/_cacache", "npm cache", false},
    {".gradle/caches", "Gradle cache", false},
    {".gradle/wrapper/dists", "Gradle wrappers", false},
    {".m2/repository", "Maven repo", false},
    {".cargo/registry", "Cargo registry", false},
    {".cargo/git", "Cargo git deps", false},
    {".nuget/packages", "NuGet packages", false},
    {"go/pkg/mod", "Go modules", false},
    {".bun/install/cache", "Bun cache", false},
    {".pnpm-store", "pnpm store", false},
    {".pub-cache", "Dart pub cache", false},
    {".cocoapods/repos", "CocoaPods specs", false},
    {".ivy2/cache", "Ivy cache", false},
    {".conda/pkgs", "Conda pkgs", false},
    {".composer/cache", "Composer cache", false},
    {".cache/pip", "pip cache", false},
    {".cache/yarn", "Yarn cache", false},
    {".cache/go-build", "Go build cache", false},
    {".cache/ms-playwright", "Playwright browsers", false},
    {".cache/Cypress", "Cypress binaries", false},
    {".cache/node-gyp", "node-gyp headers", false},
}};

// Relative to the Library folder in the home folder. Archives are marked for review, so they are
// listed but not preselected.
const std::array<GlobalCacheDir, 18> LIBRARY_CACHE_DIRS = {{
    {"Developer/Xcode/DerivedData", "Xcode DerivedData", false},
    {"Developer/Xcode/iOS DeviceSupport", "iOS DeviceSupport", false},
    {"Developer/Xcode/watchOS DeviceSupport", "watchOS DeviceSupport", false},
    {"Developer/Xcode/Archives", "Xcode Archives", true},
    {"Developer/CoreSimulator/Caches", "Simulator caches", false},
    {"Caches/Yarn", "Yarn cache", false},
    {"Caches/pip", "pip cache", false},
    {"Caches/CocoaPods", "CocoaPods cache", false},
    {"Caches/go-build", "Go build cache", false},
    {"Caches/pnpm", "pnpm cache", false},
    {"Caches/Homebrew", "Homebrew downloads", false},
    {"Caches/ms-playwright", "Playwright browsers", false},
    {"Caches/Cypress", "Cypress binaries", false},
    {"Caches/electron", "Electron cache", false},
    {"Caches/node-gyp", "node-gyp headers", false},
    {"Caches/deno", "Deno cache", false},
    {"Caches/com.apple.dt.Xcode", "Xcode cache", false},
    {"pnpm/store", "pnpm store", false},
}};

const std::array<std::string_view, 2> INSTALLER_FOLDERS = {"Downloads", "Desktop"};

// Lower case and without the dot, since a file's extension is lowered before the comparison:
// "Setup.DMG" matches "dmg".
const std::array<std::string_view, 9> INSTALLER_EXTENSIONS = {
    "dmg", "pkg", "msi", "exe", "iso", "mpkg", "msix", "appx", "appxbundle"};

namespace {

// `row` points into one of the constant tables above, which outlive every candidate.
struct Candidate {
    Path path;
    const GlobalCacheDir* row;
};

// A cache moved elsewhere and replaced by a link still counts; a missing path or a dangling link
// gives false.
bool is_folder_following_links(const Path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A cache folder that is a mount point measures nothing: a clear leaves it alone. The folder
// above is the one above the link's target when the cache is a link, which may well lie on
// another disk.
FolderSize measure_cache(const Path& folder, const StopFlag& stop, ScanPool* pool) {
    DirReader dir(folder, true);
    struct stat st {};
    if (!dir.is_open() || ::fstat(dir.fd(), &st) != 0) return {};
    // O_PATH asks for no read permission on the folder above, which is needed just for comparing
    // mounts.
    const UniqueFd above = open_at(dir.fd(), "..", O_PATH | O_DIRECTORY);
    if (!above.is_open() || is_mounted_apart(dir.fd(), above.get())) return {};
    // The status has to be read before this, as the descriptor is handed over here.
    return measure_open_folder(std::move(dir), st.st_dev, stop, pool);
}

// The text is converted before the lock is taken, so the mutex is held just for a move.
void set_current_path(ScanState& state, const Path& path) {
    std::string text = lossy_utf8(path);
    std::lock_guard lock(state.mutex);
    state.current_path = std::move(text);
}

ScanItem cache_find(const Candidate& candidate, const FolderSize& size) {
    ScanItem item;
    item.path = candidate.path;
    if (auto last = path_file_name(candidate.path)) item.name = lossy_utf8(*last);
    item.note = candidate.row->review ? "Review: may hold debug symbols for shipped builds"
                                      : "Global cache; re-downloads on demand";
    item.label = candidate.row->label;
    item.size = size.bytes;
    item.files = size.files;
    item.review = candidate.row->review;
    item.suggested = !candidate.row->review;
    item.category = Category::Global;
    // Not following a link matters here: the clear reads the status the same way, so for a linked
    // cache both must see the link itself. With the target's identity the clear would refuse the
    // item as changed.
    if (const auto found = path_status_no_follow(candidate.path))
        item.identity = file_identity(*found);
    return item;
}

// Whole days since the last modification, rounded down; none when that time lies in the future.
std::optional<std::uint64_t> installer_age(const struct stat& st) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const timespec t = st.st_mtim;
    // Without this, a time more than a day ahead would give a negative count that turns into a
    // huge age in the unsigned cast.
    if (t.tv_sec > now.tv_sec || (t.tv_sec == now.tv_sec && t.tv_nsec > now.tv_nsec)) {
        return std::nullopt;
    }
    std::int64_t seconds = now.tv_sec - t.tv_sec;
    // Borrows a second for the fraction: modified at 100.9 s and read at 86500.2 s, the difference
    // of 86400 becomes 86399, which is still 0 days.
    if (now.tv_nsec < t.tv_nsec) --seconds;
    return static_cast<std::uint64_t>(seconds / SECONDS_PER_DAY);
}

// The lossy name serves for matching and display, while the status call and the stored path use
// the raw bytes, so a name that is not valid UTF-8 still leads to its file.
void publish_installers(const Path& folder, ScanState& state) {
    DirReader dir(folder, true);
    if (!dir.is_open()) return;
    dir.for_each([&](std::string_view raw_name, EntryKind) {
        const std::string name = lossy_utf8(raw_name);
        const std::string extension = ascii_lower(name_extension(name));
        if (std::find(INSTALLER_EXTENSIONS.begin(), INSTALLER_EXTENSIONS.end(), extension) ==
            INSTALLER_EXTENSIONS.end()) {
            return;
        }
        struct stat st {};
        // Needs a null-terminated name. Folders and links with a matching extension are dropped
        // here, such as an "mpkg" that is a bundle folder.
        if (::fstatat(dir.fd(), raw_name.data(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode)) {
            return;
        }
        ScanItem item;
        item.idle_days = installer_age(st);
        // Tested before the age, so even an old "iso" is left for review and not suggested.
        if (extension == "exe" || extension == "iso") {
            item.note = "Review: could be a portable app";
            item.review = true;
        } else if (item.idle_days && *item.idle_days >= INSTALLER_SUGGEST_DAYS) {
            item.note = "Installer downloaded " + std::to_string(*item.idle_days) +
                        "d ago; app is likely installed";
            item.suggested = true;
        } else {
            // Also reached when the age is unknown because the file's time lies in the future.
            item.note = "Recent download";
        }
        item.path = join_path(folder, raw_name);
        item.name = name;
        item.label = "Installer";
        item.size = static_cast<std::uint64_t>(st.st_size);
        item.files = 1;
        item.category = Category::Installer;
        // Comes from the same status as the size and the type check, so all three describe one
        // object.
        item.identity = file_identity(st);
        push_scan_item(state, std::move(item));
    });
}

}  // namespace

void collect_global_finds(const std::optional<Path>& home, ScanState& state, const StopFlag& stop,
                          ScanPool* pool) {
    if (!home) return;
    std::vector<Candidate> candidates;
    for (const GlobalCacheDir& row : HOME_CACHE_DIRS) {
        Path path = join_path(*home, row.path);
        if (is_folder_following_links(path)) candidates.push_back({std::move(path), &row});
    }
    const Path library = join_path(*home, "Library");
    for (const GlobalCacheDir& row : LIBRARY_CACHE_DIRS) {
        Path path = join_path(library, row.path);
        if (is_folder_following_links(path)) candidates.push_back({std::move(path), &row});
    }

    for (const Candidate& candidate : candidates) {
        if (stop.load(std::memory_order_relaxed)) break;
        set_current_path(state, candidate.path);
        const FolderSize size = measure_cache(candidate.path, stop, pool);
        // Zero also stands for a cache that could not be opened or is a mount point, so neither is
        // offered.
        if (size.bytes == 0) continue;
        push_scan_item(state, cache_find(candidate, size));
    }

    for (const std::string_view folder_name : INSTALLER_FOLDERS) {
        const Path folder = join_path(*home, folder_name);
        if (is_folder_following_links(folder)) publish_installers(folder, state);
    }
}

// Without a home folder nothing is collected, but the worker still leaves the pool and reports
// that it has finished.
void scan_global_worker(ScanState& state, const StopFlag& stop, ScanPool* pool) {
    collect_global_finds(home_folder(), state, stop, pool);
    if (pool != nullptr) pool->leave();
    finish_scan_worker(state);
}

}  // namespace vornix

// The scan's walk as one thread did it before the walk was shared out: opened by path, measured
// depth-first by one thread. The parallel walk is held to it.
// It counts what is mounted inside a folder too, so it agrees with the walk only without mounts.
#include "serial_walk.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "common/text.hpp"
#include "platform/home.hpp"
#include "scanner/dir_reader.hpp"
#include "scanner/leftover_match.hpp"
#include "scanner/leftover_rules.hpp"
#include "scanner/measure.hpp"

namespace vornix::test {

namespace {

// Folders deeper than this below the measured one are opened by path, so that a very deep
// tree cannot use up the process's descriptors.
constexpr std::size_t MAX_OPEN_DEPTH = 48;

// One folder of the measurement: its path and the subfolders not yet taken up.
struct MeasureFrame {
    std::unique_ptr<DirReader> dir;  // kept open to reach the subfolders; null when too deep
    Path path;
    std::vector<std::string> pending;
};

// Depth-first like a stack of folders, but each subfolder is opened relative to its parent's
// descriptor instead of by its whole path.
FolderSize measure(const Path& folder, bool follow_top, const StopFlag& stop) {
    FolderSize sums;
    std::vector<MeasureFrame> frames;
    const auto list = [&](std::unique_ptr<DirReader> dir, Path path) {
        MeasureFrame frame{nullptr, std::move(path), {}};
        dir->for_each([&](std::string_view name, EntryKind kind) {
            switch (kind) {
                case EntryKind::Unknown:
                case EntryKind::Link:
                    return;
                case EntryKind::Folder:
                    frame.pending.emplace_back(name);
                    return;
                case EntryKind::Other:
                    break;
            }
            struct stat st {};
            if (::fstatat(dir->fd(), name.data(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                sums.bytes += static_cast<std::uint64_t>(st.st_size);
                sums.files += 1;
            }
        });
        if (frame.pending.empty()) return;
        if (frames.size() < MAX_OPEN_DEPTH) frame.dir = std::move(dir);
        frames.push_back(std::move(frame));
    };

    if (stop.load(std::memory_order_relaxed)) return sums;
    auto top = std::make_unique<DirReader>(folder, follow_top);
    if (!top->is_open()) return sums;
    list(std::move(top), folder);

    while (!frames.empty()) {
        MeasureFrame& parent = frames.back();
        if (parent.pending.empty()) {
            frames.pop_back();
            continue;
        }
        const std::string name = std::move(parent.pending.back());
        parent.pending.pop_back();
        if (stop.load(std::memory_order_relaxed)) return sums;
        Path path = join_path(parent.path, name);
        auto child = parent.dir ? std::make_unique<DirReader>(parent.dir->fd(), name.c_str())
                                : std::make_unique<DirReader>(path, false);
        if (child->is_open()) list(std::move(child), std::move(path));
    }
    return sums;
}

// The first rule of the table that matches, tried in table order.
template <typename Try>
const LeftoverRule* first_match(std::string_view name, Try&& try_rule) {
    for (const LeftoverRule& rule : LEFTOVER_RULES) {
        if (rule_name_matches(rule, name) && try_rule(rule)) return &rule;
    }
    return nullptr;
}

// One folder's listing: every entry's name, and which of them are subfolders.
struct Listing {
    std::vector<std::string> names;
    std::vector<std::size_t> subfolders;  // indices into names, in listing order

    void clear() {
        names.clear();
        subfolders.clear();
    }
};

class Walker {
  public:
    Walker(const Path& root, const std::vector<Path>& all_roots, const StopFlag& stop,
           ScanState& state)
        : root_(root), stop_(stop), state_(state) {
        for (const Path& other : all_roots) {
            // A root without a plain last component can never be a subfolder's path.
            if (auto last = path_file_name(other)) other_roots_.push_back({other, *last});
        }
        if (auto home = home_folder()) home_library_ = join_path(*home, "Library");
    }

    void run() {
        std::vector<Path> stack{root_};
        bool is_root = true;
        Listing listing;
        while (!stack.empty()) {
            const Path folder = std::move(stack.back());
            stack.pop_back();
            if (stop_.load(std::memory_order_relaxed)) return;
            DirReader dir(folder, is_root);
            is_root = false;
            if (!dir.is_open()) continue;

            listing.clear();
            dir.for_each([&](std::string_view name, EntryKind kind) {
                if (kind == EntryKind::Folder) listing.subfolders.push_back(listing.names.size());
                listing.names.emplace_back(name);
            });
            report_progress(folder);

            for (const std::size_t index : listing.subfolders) {
                decide(folder, dir, listing, listing.names[index], stack);
            }
        }
    }

  private:
    struct OtherRoot {
        Path path;
        std::string_view last;
    };

    void report_progress(const Path& folder) {
        if (++listed_ % PROGRESS_STEP != 0) return;
        std::string text = lossy_utf8(folder);
        std::lock_guard lock(state_.mutex);
        state_.folders_scanned += PROGRESS_STEP;
        state_.current_path = std::move(text);
    }

    void decide(const Path& folder, const DirReader& dir, const Listing& listing,
                const std::string& name, std::vector<Path>& stack) {
        Path child = join_path(folder, name);
        if (is_other_root(child, name)) return;

        const LeftoverRule* rule = first_match(name, [&](const LeftoverRule& r) {
            return rule_holds_for(r, dir, listing.names, name);
        });
        if (rule != nullptr) {
            publish_match(*rule, dir, name, std::move(child));
            return;
        }
        if (!folder_never_entered(folder, child, name, home_library_))
            stack.push_back(std::move(child));
    }

    bool is_other_root(const Path& child, std::string_view name) const {
        for (const OtherRoot& other : other_roots_) {
            if (other.last == name && paths_equal(child, other.path)) return true;
        }
        return false;
    }

    void publish_match(const LeftoverRule& rule, const DirReader& dir, const std::string& name,
                       Path child) {
        const FolderSize size = measure(child, false, stop_);
        if (size.bytes < MIN_LEFTOVER_BYTES) return;

        ScanItem item =
            leftover_find(rule, name, std::move(child), idle_days_beside(dir, name), size);
        struct stat found {};
        if (::fstatat(dir.fd(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0)
            item.identity = file_identity(found);
        push_scan_item(state_, std::move(item));
    }

    const Path& root_;
    const StopFlag& stop_;
    ScanState& state_;
    std::vector<OtherRoot> other_roots_;
    std::optional<Path> home_library_;
    std::uint64_t listed_ = 0;
};

}  // namespace

void serial_walk_root(const Path& root, const std::vector<Path>& all_roots, const StopFlag& stop,
                      ScanState& state) {
    Walker(root, all_roots, stop, state).run();
}

}  // namespace vornix::test

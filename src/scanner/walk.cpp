#include "scanner/walk.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "common/text.hpp"
#include "platform/home.hpp"
#include "scanner/dir_reader.hpp"
#include "scanner/find_order.hpp"
#include "scanner/folder_place.hpp"
#include "scanner/folder_stack.hpp"
#include "scanner/leftover_match.hpp"
#include "scanner/leftover_rules.hpp"

namespace vornix {

namespace {

// Folders a walking job keeps open; deeper ones are reached again by climbing back.
constexpr std::size_t WALK_WINDOW = 8;

// Rules by folder name, keeping table order within one name.
class RuleIndex {
  public:
    RuleIndex() {
        for (const LeftoverRule& rule : LEFTOVER_RULES) {
            if (rule.name.ends_with('*')) {
                prefix_rules_.push_back(&rule);
            } else {
                exact_[rule.name].push_back(&rule);
            }
        }
    }

    // Calls try_rule for each rule whose name matches, in table order, until one returns true.
    template <typename Try>
    const LeftoverRule* first_match(std::string_view name, Try&& try_rule) const {
        std::vector<const LeftoverRule*> candidates;
        if (auto it = exact_.find(name); it != exact_.end()) candidates = it->second;
        for (const LeftoverRule* rule : prefix_rules_) {
            if (rule_name_matches(*rule, name)) candidates.push_back(rule);
        }
        if (candidates.empty()) return nullptr;
        std::sort(candidates.begin(), candidates.end());  // table order
        for (const LeftoverRule* rule : candidates) {
            if (try_rule(*rule)) return rule;
        }
        return nullptr;
    }

  private:
    std::unordered_map<std::string_view, std::vector<const LeftoverRule*>> exact_;
    std::vector<const LeftoverRule*> prefix_rules_;
};

const RuleIndex& rule_index() {
    static const RuleIndex index;
    return index;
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

struct OtherRoot {
    Path path;
    std::string_view last;
};

// What every part of one root's walk shares.
struct RootWalk {
    RootWalk(const std::vector<Path>& all_roots, const StopFlag& stop, ScanState& state,
             ScanPool* pool)
        : stop(stop), state(state), pool(pool), order(state) {
        for (const Path& other : all_roots) {
            // A root without a plain last component can never be a subfolder's path.
            if (auto last = path_file_name(other)) other_roots.push_back({other, *last});
        }
        if (auto home = home_folder()) home_library = join_path(*home, "Library");
    }

    std::vector<OtherRoot> other_roots;
    std::optional<Path> home_library;
    const StopFlag& stop;
    ScanState& state;
    ScanPool* const pool;
    ScanPool::Group group;  // the parts given away
    FindOrder order;
    std::atomic<std::uint64_t> listed{0};
};

// One part of a root's walk: a folder and everything below it that is not given away. Its
// finds go into its own segment of the root's order.
class WalkJob {
  public:
    WalkJob(RootWalk& walk, FindOrder::SegmentRef segment)
        : walk_(walk), segment_(segment), stack_(WALK_WINDOW, nullptr) {}

    // `given` empty: walks `folder`; else the given subfolders of it, as if it had been
    // listed with only them.
    void run(DirReader folder, Path path, std::vector<std::string> given = {}) {
        if (!walk_.stop.load(std::memory_order_relaxed) && folder.is_open()) {
            path_ = std::move(path);
            if (given.empty()) {
                visit(std::move(folder), 0);
            } else {
                stack_.push(std::move(folder), std::move(given), 0, path_.size());
            }
            FolderStack::Taken next;
            for (;;) {
                if (walk_.pool != nullptr && walk_.pool->wants_work(walk_.group)) give_away();
                if (walk_.stop.load(std::memory_order_relaxed) || !stack_.take(next)) break;
                path_.resize(next.parent_path_len);
                if (!path_.empty() && path_.back() != '/') path_ += '/';
                path_ += next.name;
                if (next.dir.is_open()) visit(std::move(next.dir), next.level);
            }
        }
        walk_.order.close(segment_);
    }

  private:
    // The folders this part would take up last go to an idle thread; their finds come after
    // everything else of this part, so their segment follows this one.
    void give_away() {
        FolderStack::Gift gift;
        if (!stack_.give_away(gift)) return;
        Path path = path_.substr(0, gift.path_len);
        const FindOrder::SegmentRef segment = walk_.order.insert_after(segment_);
        const int fd = gift.parent.release();  // the task adopts it
        RootWalk& walk = walk_;
        walk_.pool->submit(walk_.group, [&walk, segment, fd, path = std::move(path),
                                         names = std::move(gift.names)]() mutable {
            WalkJob(walk, segment).run(DirReader(fd), std::move(path), std::move(names));
        });
    }

    void visit(DirReader dir, std::size_t level) {
        listing_.clear();
        dir.for_each([&](std::string_view name, EntryKind kind) {
            if (kind == EntryKind::Folder) listing_.subfolders.push_back(listing_.names.size());
            listing_.names.emplace_back(name);
        });
        report_progress();

        std::vector<std::string> pending;
        for (const std::size_t index : listing_.subfolders) {
            decide(dir, listing_.names[index], pending);
        }
        if (pending.empty()) {
            stack_.set_last(std::move(dir), level);
        } else {
            stack_.push(std::move(dir), std::move(pending), level, path_.size());
        }
    }

    void report_progress() {
        const std::uint64_t listed = walk_.listed.fetch_add(1, std::memory_order_relaxed) + 1;
        if (listed % PROGRESS_STEP != 0) return;
        std::string text = lossy_utf8(path_);
        std::lock_guard lock(walk_.state.mutex);
        walk_.state.folders_scanned += PROGRESS_STEP;
        walk_.state.current_path = std::move(text);
    }

    void decide(const DirReader& dir, const std::string& name, std::vector<std::string>& pending) {
        Path child = join_path(path_, name);
        if (is_other_root(child, name)) return;

        const LeftoverRule* rule = rule_index().first_match(name, [&](const LeftoverRule& r) {
            return rule_holds_for(r, dir, listing_.names, name);
        });
        if (rule != nullptr) {
            publish_match(*rule, dir, name, std::move(child));
            return;
        }
        if (!folder_never_entered(path_, child, name, walk_.home_library))
            pending.push_back(name);  // the listing still serves later markers
    }

    bool is_other_root(const Path& child, std::string_view name) const {
        for (const OtherRoot& other : walk_.other_roots) {
            if (other.last == name && paths_equal(child, other.path)) return true;
        }
        return false;
    }

    void publish_match(const LeftoverRule& rule, const DirReader& dir, const std::string& name,
                       Path child) {
        if (walk_.stop.load(std::memory_order_relaxed)) return;  // it would measure nothing
        DirReader found = open_subfolder(dir.fd(), name.c_str(), nullptr);
        // The identity of the folder measured, not of whatever the name leads to afterwards.
        // A folder without a status would measure nothing.
        struct stat found_status {};
        if (!found.is_open() || ::fstat(found.fd(), &found_status) != 0) return;
        // A clear leaves a mount point alone, so none of it could be freed.
        if (is_mounted_apart(found.fd(), dir.fd())) return;
        const FolderSize size =
            measure_open_folder(std::move(found), found_status.st_dev, walk_.stop, walk_.pool);
        if (size.bytes < MIN_LEFTOVER_BYTES) return;

        ScanItem item =
            leftover_find(rule, name, std::move(child), idle_days_beside(dir, name), size);
        item.identity = file_identity(found_status);
        walk_.order.publish(segment_, std::move(item));
    }

    RootWalk& walk_;
    FindOrder::SegmentRef segment_;
    Path path_;  // the folder being looked at; the stack's folders are leading parts of it
    Listing listing_;
    FolderStack stack_;
};

}  // namespace

void walk_root(const Path& root, const std::vector<Path>& all_roots, const StopFlag& stop,
               ScanState& state, ScanPool* pool) {
    RootWalk walk(all_roots, stop, state, pool);
    DirReader top;
    if (!stop.load(std::memory_order_relaxed)) top = DirReader(root, true);
    WalkJob(walk, walk.order.first()).run(std::move(top), root);
    if (pool != nullptr) pool->finish(walk.group);
}

}  // namespace vornix

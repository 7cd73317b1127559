// The walk shared out over helper threads publishes exactly what the single-threaded walk
// publishes, in the same order, on random trees of every awkward shape.

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ftw.h>
#include <atomic>
#include <random>
#include <sstream>
#include <thread>

#include "../scan_fixture.hpp"
#include "scanner/scan_pool.hpp"
#include "serial_walk.hpp"
#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

// Builds random folder trees on disk from a seed, walks each with both the serial reference walk
// and the pooled one, and compares what they publish. TreeMaker fills a tree by mutual recursion
// between plain folders, projects and leftovers, bounded by depth and a shared folder count. Each
// find is flattened to one line of text, so that order and every printed field are checked by
// string equality. Where folders vanish or a stop arrives mid-walk, exact equality cannot be
// asked, so the finds need only be an ordered part of the reference list, which must be taken
// before the disturbance starts.
struct ProjectKind {
    const char* marker;  // a file beside the leftovers ("/" at the end: a folder), or none
    std::vector<const char*> leftovers;
};

// Some leftover names stand under more than one marker, such as "target" and "build", so the
// marker beside them matters and not the name alone.
const ProjectKind KINDS[] = {
    {"package.json", {"node_modules", ".next", "dist", "out", ".turbo"}},
    {"Cargo.toml", {"target"}},
    {"pom.xml", {"target"}},
    {"build.gradle", {"build", ".gradle"}},
    {"CMakeLists.txt", {"cmake-build-debug", "cmake-build-\xFF"}},
    {"App.csproj", {"bin", "obj"}},
    {"pubspec.yaml", {"build", ".dart_tool"}},
    {"Podfile", {"Pods"}},
    {"App.xcodeproj/", {"DerivedData"}},
    {nullptr, {"__pycache__", ".pytest_cache", "venv"}},
};

// Plain folder names, some skipped by the walk and some not UTF-8.
const char* const PLAIN_NAMES[] = {"src",    "lib",     "caf\xE9", "\xFF\xFE",     "Tool.app",
                                   ".cache", "Windows", "docs",    "Applications", "pkg"};

// A file in an existing folder (write_file would make every folder above it again).
void make_file(const std::string& path, std::uint64_t size, std::int64_t mtime) {
    // Setting the length with ftruncate writes no data, so even large sizes cost little. A failed
    // ASSERT leaves only this function; the caller carries on building.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
    // Comes last because creating and resizing the file would set the time to now again.
    set_mtime(path, mtime);
}

// Random trees of projects and their leftovers, with wide and deep folders, links and loops,
// names that are not UTF-8 and, when asked, folders that cannot be read.
class TreeMaker {
  public:
    // The seed fixes the sequence of rolls. Adding, dropping or reordering a roll anywhere changes
    // everything a seed builds after that point.
    explicit TreeMaker(unsigned seed) : random_(seed) {}

    // Meant for one call per maker: neither the generator nor the folder count is reset, so a
    // second tree would start with part of its allowance spent.
    void make(const std::string& root, bool unreadable_folders) {
        unreadable_ = unreadable_folders;
        mkdirp(root);
        plain(root, 0);
    }

  private:
    // Gives 0 to n - 1, so `roll(5) == 0` is a chance of one in five. n must be above zero.
    int roll(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    // A soft limit: it is asked before a folder is filled, not at every mkdir, so leftovers and
    // deep chains already begun can take the count past 2500.
    bool full() const { return folders_ > 2500; }

    std::string sub(const std::string& path, const std::string& name) {
        const std::string child = path + "/" + name;
        ::mkdir(child.c_str(), 0755);
        ++folders_;
        return child;
    }

    // Makes from none up to `most` files, named f0, f1 and so on, each below 600,000 bytes and 0
    // to 59 days old.
    void files(const std::string& path, int most) {
        const int count = roll(most + 1);
        for (int i = 0; i < count; ++i) {
            make_file(path + "/f" + std::to_string(i), random_() % 600'000, days_ago(roll(60)));
        }
    }

    void links(const std::string& path) {
        if (roll(10) == 0) make_symlink("..", path + "/up");  // a loop
        // A leftover's name on a link to the very folder that holds it: following it would never
        // end.
        if (roll(20) == 0) make_symlink(".", path + "/node_modules");
    }

    void maybe_unreadable(const std::string& path) {
        // Mode 0 forbids both listing and entering; 0300 allows entering but not listing. Callers
        // do this after filling the folder, since nothing could be added below it otherwise. With
        // the flag off no roll is drawn, so one seed gives different trees with and without it.
        if (unreadable_ && roll(30) == 0) ::chmod(path.c_str(), roll(2) == 0 ? 0 : 0300);
    }

    // The inside of a leftover: files, folders, links, at times a project of its own.
    void content(const std::string& path, int depth) {
        files(path, 5);
        links(path);
        // Past the depth limit a leftover still gets its files and links, only no more folders. A
        // project at depth 6 or below therefore has leftovers without subfolders of their own
        // making.
        if (depth > 5 || full()) return;
        const int count = roll(4);
        for (int i = 0; i < count; ++i) {
            const std::string child = sub(path, "m" + std::to_string(i));
            if (roll(6) == 0) {
                project(child, depth + 1);
            } else {
                content(child, depth + 1);
            }
            maybe_unreadable(child);
        }
    }

    // Leftovers are made whether or not the marker was, so some trees hold a folder with a
    // leftover's name and nothing beside it to vouch for it.
    void project(const std::string& path, int depth) {
        const ProjectKind& kind = KINDS[roll(std::size(KINDS))];
        if (kind.marker != nullptr && roll(5) != 0) {  // now and then the marker is missing
            const std::string marker = kind.marker;
            if (marker.ends_with('/')) {
                // "App.xcodeproj/" becomes a folder named "App.xcodeproj"; the slash is only a
                // sign for this code.
                sub(path, marker.substr(0, marker.size() - 1));
            } else {
                make_file(path + "/" + marker, 10, days_ago(roll(60)));
            }
        }
        files(path, 2);
        for (const char* name : kind.leftovers) {
            if (roll(3) == 0) continue;
            const std::string leftover = sub(path, name);
            // Two in three venv folders get the file pyvenv.cfg; the others have the name alone.
            if (std::string(name) == "venv" && roll(3) != 0)
                make_file(leftover + "/pyvenv.cfg", 0, days_ago(1));
            content(leftover, depth + 1);
            maybe_unreadable(leftover);
        }
        if (roll(3) == 0) plain(sub(path, "src"), depth + 1);
    }

    void plain(const std::string& path, int depth) {
        files(path, 2);
        links(path);
        if (depth > 12 || full()) return;
        int count = 1 + roll(4);
        // Only near the top, where one folder may then get 300 to 599 children; the loop below
        // still ends early once the tree is full.
        if (depth < 3 && roll(5) == 0) count = 300 + roll(300);  // wide
        for (int i = 0; i < count && !full(); ++i) {
            std::string name =
                roll(2) == 0 ? "d" + std::to_string(i) : PLAIN_NAMES[roll(std::size(PLAIN_NAMES))];
            if (roll(3) == 0) name += std::to_string(i);
            // Names can repeat: i = 3 with the suffix gives "d33", which i = 33 gives without one.
            // Filling the same folder twice would mix two shapes in it.
            if (exists_no_follow(path + "/" + name)) continue;
            std::string child = sub(path, name);
            if (roll(30) == 0) {  // deep
                // `child` ends as the lowest of 30 to 89 nested folders, so the project or plain
                // folder that follows lies at the bottom. The chain adds just one to `depth`,
                // which keeps the depth limit from cutting it short.
                for (int level = 0, n = 30 + roll(60); level < n; ++level) child = sub(child, "c");
            }
            if (roll(3) == 0) {
                project(child, depth + 1);
            } else {
                plain(child, depth + 1);
            }
            maybe_unreadable(child);
        }
    }

    std::mt19937 random_;
    int folders_ = 0;
    bool unreadable_ = false;
};

// Absent optional values print as "-", so they differ from a real 0. The two flags and the
// category run together: review set, suggested unset and category 2 read "102".
std::string describe(const ScanItem& i) {
    std::ostringstream out;
    out << i.path << " | " << i.name << " | " << i.note << " | " << i.label << " | " << i.size
        << " | " << i.files << " | " << (i.idle_days ? std::to_string(*i.idle_days) : "-") << " | "
        << i.review << i.suggested << static_cast<int>(i.category) << " | "
        << (i.identity
                ? std::to_string(i.identity->device) + ":" + std::to_string(i.identity->inode)
                : "-");
    return out.str();
}

struct Published {
    std::vector<std::string> items;
    // Compared as well as the finds, to catch a walk that visits too many or too few folders yet
    // publishes the same list.
    std::uint64_t folders_scanned = 0;
};

Published serial(const std::string& root) {
    ScanState state;
    StopFlag stop{false};
    serial_walk_root(root, {root}, stop, state);
    Published out{{}, state.folders_scanned};
    for (const ScanItem& item : state.items) out.items.push_back(describe(item));
    return out;
}

// Takes the finds in the order the walk left them, with no sorting, because the order is part of
// what is compared. The pool is left before the state is read.
Published parallel(const std::string& root, std::size_t helpers) {
    ScanState state;
    StopFlag stop{false};
    const auto pool = ScanPool::start(helpers, 1);
    walk_root(root, {root}, stop, state, pool.get());
    pool->leave();
    Published out{{}, state.folders_scanned};
    for (const ScanItem& item : state.items) out.items.push_back(describe(item));
    return out;
}

// Empty when both walks published the same sequence; otherwise where they part.
std::string compare(const std::string& root, std::size_t helpers) {
    const Published want = serial(root);
    const Published got = parallel(root, helpers);
    std::ostringstream diff;
    if (got.folders_scanned != want.folders_scanned) {
        diff << "folders_scanned " << got.folders_scanned << " want " << want.folders_scanned
             << "\n";
    }
    // Runs to the longer list's end, so a missing or surplus last find shows as "(none)". Only the
    // first difference is told, since one lost find shifts all later ones: A B C against A C
    // reports find 1.
    for (std::size_t i = 0; i < std::max(want.items.size(), got.items.size()); ++i) {
        const std::string w = i < want.items.size() ? want.items[i] : "(none)";
        const std::string g = i < got.items.size() ? got.items[i] : "(none)";
        if (w != g) {
            diff << "find " << i << " of " << want.items.size() << ": " << g << "\n   want " << w
                 << "\n";
            break;
        }
    }
    return diff.str();
}

TEST(ParallelWalk, PublishesWhatTheSerialWalkPublishesInItsOrder) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir tmp;
        TreeMaker(seed).make(tmp / "t", false);
        // The same tree serves each helper count, so a failure at one count alone points to the
        // sharing out and not to the tree.
        for (const std::size_t helpers : {1u, 3u, 8u}) {
            EXPECT_EQ(compare(tmp / "t", helpers), "") << helpers << " helpers";
        }
    }
}

// Up to `most` subfolders of a folder (no links), by path.
std::vector<std::string> subfolders_of(const std::string& folder, std::size_t most) {
    std::vector<std::string> out;
    DIR* dir = ::opendir(folder.c_str());
    while (dirent* e = dir != nullptr ? ::readdir(dir) : nullptr) {
        const std::string name = e->d_name;
        // A link has its own type here and is left out. The order is whatever the file system
        // lists, so which subfolders are taken can vary between machines.
        if (e->d_type == DT_DIR && name != "." && name != ".." && out.size() < most)
            out.push_back(folder + "/" + name);
    }
    if (dir != nullptr) ::closedir(dir);
    return out;
}

// Several roots, some inside others, scanned at once: each root's finds, in the order they were
// published, are what the reference walk of that root publishes.
TEST(ParallelWalk, EachRootOfAScanPublishesInTheReferenceOrder) {
    for (unsigned seed = 31; seed <= 36; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir tmp;
        const std::string top = tmp / "t";
        TreeMaker(seed).make(top, false);
        std::vector<Path> roots{top};
        for (const std::string& inner : subfolders_of(top, 3)) {
            roots.push_back(inner);
            for (const std::string& deeper : subfolders_of(inner, 1)) roots.push_back(deeper);
        }
        // The same folder written otherwise is walked twice.
        if (roots.size() > 1) roots.push_back(roots[1] + "/.");

        std::vector<std::vector<std::string>> want(roots.size());
        for (std::size_t r = 0; r < roots.size(); ++r) {
            ScanState state;
            StopFlag stop{false};
            // Unlike serial(), this hands over the whole list of roots with the one being walked,
            // because the scan below is given them all too.
            serial_walk_root(roots[r], roots, stop, state);
            for (const ScanItem& item : state.items) want[r].push_back(describe(item));
        }
        // A find belongs to the root whose folder it lies deepest in; the two spellings of one
        // folder are told apart by their text.
        std::vector<std::vector<std::string>> got(roots.size());
        for (const ScanItem& item : take_until_done(spawn_scan(roots, false))) {
            std::size_t owner = 0;
            for (std::size_t r = 0; r < roots.size(); ++r) {
                // The added slash keeps root "t/d1" from claiming finds in "t/d10". Of the roots
                // that match, the longest wins: "t/d1/./x" begins with both "t/d1/" and "t/d1/./"
                // and goes to the second spelling. Index 0, the top folder, is the fallback.
                if (item.path.starts_with(roots[r] + "/") &&
                    roots[r].size() > roots[owner].size()) {
                    owner = r;
                }
            }
            got[owner].push_back(describe(item));
        }
        for (std::size_t r = 0; r < roots.size(); ++r) EXPECT_EQ(got[r], want[r]) << roots[r];
    }
}

TEST(ParallelWalk, UnreadableFoldersAreSkippedAlike) {
    TempDir tmp;
    for (unsigned seed = 101; seed <= 106; ++seed) {
        TreeMaker(seed).make(tmp / ("t" + std::to_string(seed)), true);
    }
    // Permissions bind only an unprivileged user.
    const std::string result = unprivileged(tmp, [&] {
        // Differences are gathered as text and asserted outside, so one failing seed does not hide
        // the others.
        std::string out;
        for (unsigned seed = 101; seed <= 106; ++seed) {
            const std::string root = tmp / ("t" + std::to_string(seed));
            for (const std::size_t helpers : {2u, 8u}) {
                const std::string diff = compare(root, helpers);
                if (!diff.empty()) out += "seed " + std::to_string(seed) + ": " + diff;
            }
        }
        return out;
    });
    EXPECT_EQ(result, "");
}

// Whether `part` is `whole` with some entries left out, in the same order.
bool is_subsequence(const std::vector<ScanItem>& part, const std::vector<ScanItem>& whole) {
    std::size_t at = 0;
    for (const ScanItem& item : part) {
        while (at < whole.size() && whole[at].path != item.path) ++at;
        // A smaller size is accepted, because a removal or a stop can cut a measurement short; a
        // larger one never is.
        if (at == whole.size() || item.size > whole[at].size) return false;
        // Steps past the match, so an entry published twice cannot be matched to the same one
        // again.
        ++at;
    }
    return true;
}

TEST(ParallelWalk, FoldersRemovedDuringTheScanLeaveOnlyFindsOfTheSerialWalk) {
    for (unsigned seed = 201; seed <= 206; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir tmp;
        const std::string root = tmp / "t";
        TreeMaker(seed).make(root, false);
        // Plain folders with finds below them, removed while the walk runs; they are no
        // markers, so what remains decides as before.
        std::vector<std::string> doomed;
        for (int i = 0; i < 40; ++i) {
            const std::string p = root + "/rm" + std::to_string(i) + "/p";
            write_file(p + "/package.json");
            write_file(p + "/node_modules/a", 2 * MiB);
            write_file(p + "/node_modules/b/c", MiB);
            doomed.push_back(root + "/rm" + std::to_string(i));
        }
        ScanState before;
        StopFlag no_stop{false};
        // Must finish before the remover starts, or the reference itself would lack folders.
        serial_walk_root(root, {root}, no_stop, before);

        ScanState state;
        StopFlag stop{false};
        const auto pool = ScanPool::start(6, 1);
        // Runs alongside the walk with no set timing, so a doomed folder may be found whole, in
        // part or not at all.
        std::thread remover([&] {
            for (const std::string& folder : doomed) {
                ::nftw(folder.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
            }
        });
        walk_root(root, {root}, stop, state, pool.get());
        pool->leave();
        // The thread uses `doomed` by reference and must be joined before both go out of scope;
        // destroying a joinable std::thread ends the program.
        remover.join();
        EXPECT_TRUE(is_subsequence(state.items, before.items));
    }
}

TEST(ParallelWalk, AStopKeepsTheFindsSoFarInOrderAndEndsTheWalk) {
    TempDir tmp;
    const std::string root = tmp / "t";
    TreeMaker(7).make(root, false);
    for (int i = 0; i < 200; ++i) {
        const std::string p = root + "/w/p" + std::to_string(i);
        write_file(p + "/package.json");
        for (int j = 0; j < 20; ++j) write_file(p + "/node_modules/m" + std::to_string(j), MiB);
    }
    ScanState whole;
    StopFlag no_stop{false};
    serial_walk_root(root, {root}, no_stop, whole);

    // Any moment is valid: a stop before the first find leaves an empty list, and one after the
    // end leaves the full list. Both pass the check below.
    for (const int after_ms : {0, 1, 5, 20}) {
        ScanState state;
        // A new flag for each delay, since it stays set once the stopper has stored true.
        StopFlag stop{false};
        const auto pool = ScanPool::start(6, 1);
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(after_ms));
            stop.store(true);
        });
        walk_root(root, {root}, stop, state, pool.get());
        pool->leave();
        stopper.join();
        EXPECT_TRUE(is_subsequence(state.items, whole.items)) << after_ms;
    }
}

}  // namespace
}  // namespace vornix

// Which folders become finds, under which rule, and which are entered.

#include <gtest/gtest.h>

#include <dirent.h>

#include "scan_fixture.hpp"
#include "scanner/leftover_rules.hpp"
#include "support/home_sandbox.hpp"
#include "support/mount_namespace.hpp"
#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

// One project layout and the label its candidate folder should get. A layout that should give no
// find has a null label, which must be tested before it is compared or turned into a string.
struct RuleCase {
    const char* title;
    std::vector<std::string> beside;  // files (or folders, ending in "/") next to the candidate
    std::string candidate;
    std::vector<std::string> inside;  // extra files inside the candidate
    const char* label;                // nullptr: no find
};

// A fresh temporary tree for each row keeps one row's markers from satisfying the rule of another.
TEST(WalkRules, MarkersAndInsideDecideTheRule) {
    // In the row with both markers pom.xml is listed first, yet Rust wins, so the order of the
    // rules decides and not the order of the files. Extension markers ignore case, as a.b.TF
    // shows, but need something before the dot: .tf alone does not hold. The cmake-build- prefix
    // is matched with its case and may have nothing after it.
    const RuleCase cases[] = {
        {"node_modules beside package.json", {"package.json"}, "node_modules", {}, "Node.js"},
        {"node_modules alone", {}, "node_modules", {}, nullptr},
        {"target beside Cargo.toml", {"Cargo.toml"}, "target", {}, "Rust"},
        {"target beside pom.xml only", {"pom.xml"}, "target", {}, "Maven"},
        {"target beside both", {"pom.xml", "Cargo.toml"}, "target", {}, "Rust"},
        {"build beside build.gradle.kts", {"build.gradle.kts"}, "build", {}, "Gradle/Android"},
        {"build beside pubspec.yaml", {"pubspec.yaml"}, "build", {}, "Flutter"},
        {"DerivedData beside App.XcodeProj folder", {"App.XcodeProj/"}, "DerivedData", {}, "Xcode"},
        {"DerivedData beside a file named .xcodeproj", {".xcodeproj"}, "DerivedData", {}, nullptr},
        {"venv without pyvenv.cfg", {}, "venv", {}, nullptr},
        {"venv with pyvenv.cfg", {}, "venv", {"pyvenv.cfg"}, "Python venv"},
        {"cmake-build-debug", {"CMakeLists.txt"}, "cmake-build-debug", {}, "CMake"},
        {"cmake-build-", {"CMakeLists.txt"}, "cmake-build-", {}, "CMake"},
        {"CMake-build-debug", {"CMakeLists.txt"}, "CMake-build-debug", {}, nullptr},
        {"terraform beside main.tf", {"main.tf"}, ".terraform", {}, "Terraform"},
        {"terraform beside a.b.TF", {"a.b.TF"}, ".terraform", {}, "Terraform"},
        {"terraform beside .tf", {".tf"}, ".terraform", {}, nullptr},
        {"__pycache__ needs nothing", {}, "__pycache__", {}, "Python"},
        {"bin beside a solution", {"App.sln"}, "bin", {}, ".NET"},
        {"Library beside ProjectSettings", {"ProjectSettings/"}, "Library", {}, "Unity"},
        {"a marker that is a broken link does not hold", {}, "vendor", {}, nullptr},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir tmp;
        const std::string project = tmp / "p";
        mkdirp(project);
        for (const std::string& b : c.beside) {
            // The trailing slash is the table's only sign for a folder; other names become empty
            // files.
            if (b.ends_with('/')) {
                mkdirp(project + "/" + b);
            } else {
                write_file(project + "/" + b);
            }
        }
        // The beside list can only express files and folders, so this row's marker is made here: a
        // composer.json link whose target does not exist.
        if (std::string(c.candidate) == "vendor")
            make_symlink("missing", project + "/composer.json");
        const std::string candidate = project + "/" + c.candidate;
        // Twice the minimum size, so a row without a find was refused by its rule and not for
        // being small.
        write_file(candidate + "/lib/payload.bin", 2 * MiB);
        for (const std::string& i : c.inside) write_file(candidate + "/" + i);

        const auto items = walk(tmp.path());
        if (c.label == nullptr) {
            EXPECT_TRUE(items.empty());
        } else {
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0].label, c.label);
            EXPECT_EQ(items[0].path, candidate);
            EXPECT_EQ(items[0].name, c.candidate);
        }
    }
}

// The first node_modules has no package.json beside it in app, so the walk goes on into lib. There
// the second one has its marker and is taken whole, including the node_modules below dep that
// would match by itself.
TEST(WalkRules, UnmatchedFoldersAreEnteredAndMatchedOnesAreNot) {
    TempDir tmp;
    // A node_modules without package.json is entered; the nested one beside its own
    // package.json is found, and nothing inside a found folder is reported.
    write_file(tmp / "app/node_modules/lib/package.json");
    write_file(tmp / "app/node_modules/lib/node_modules/dep/index.js", 2 * MiB);
    write_file(tmp / "app/node_modules/lib/node_modules/dep/package.json");
    write_file(tmp / "app/node_modules/lib/node_modules/dep/node_modules/x/y.js", 2 * MiB);
    const auto items = walk(tmp.path());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path, tmp / "app/node_modules/lib/node_modules");
    // The total is index.js and y.js at 2 MiB each. The empty package.json adds nothing to the
    // size but is the third file in the count.
    EXPECT_EQ(items[0].size, 4 * MiB);
    EXPECT_EQ(items[0].files, 3u);
}

TEST(WalkRules, MinimumSizeIsOneMebibyte) {
    TempDir tmp;
    write_file(tmp / "small/package.json");
    // One byte short: the other files below this folder are empty, so it measures 1,048,575 bytes
    // against a limit of 1,048,576.
    write_file(tmp / "small/node_modules/a.js", MiB - 1);
    // Not entered although it is dropped: the find inside it stays hidden.
    write_file(tmp / "small/node_modules/in/package.json");
    write_file(tmp / "small/node_modules/in/node_modules/b.js", 0);
    write_file(tmp / "exact/package.json");
    write_file(tmp / "exact/node_modules/a.js", MiB);
    // The limit is inclusive, so a folder of exactly 1 MiB is kept.
    const auto items = walk(tmp.path());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path, tmp / "exact/node_modules");
    EXPECT_EQ(items[0].size, MiB);
}

TEST(WalkRules, TheRootIsWalkedNotMatched) {
    TempDir tmp;
    write_file(tmp / "package.json");
    write_file(tmp / "node_modules/package.json");
    write_file(tmp / "node_modules/node_modules/a.js", 2 * MiB);
    const auto items = walk(tmp / "node_modules");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path, tmp / "node_modules/node_modules");
}

// The walk starts at p, with the real project outside it, so the project could be reported only by
// way of a link.
TEST(WalkRules, SymbolicLinksAreNeitherMatchedNorFollowed) {
    TempDir tmp;
    write_file(tmp / "real/node_modules/a.js", 2 * MiB);
    write_file(tmp / "real/package.json");
    write_file(tmp / "p/package.json");
    // This link has its marker beside it and 2 MiB behind it, so being a link is the one thing
    // that keeps it from matching.
    make_symlink(tmp / "real/node_modules", tmp / "p/node_modules");
    make_symlink(tmp / "real", tmp / "p/linked-project");
    make_symlink(tmp.path(), tmp / "p/loop");  // a loop back to the root
    const auto items = walk(tmp / "p");
    EXPECT_TRUE(items.empty());
}

// All three projects have the marker and enough bytes in node_modules. They differ in what
// node_modules is: a fresh mount, a bound folder or a plain folder, and only the plain one may be
// reported.
TEST(WalkRules, ALeftoverThatIsAMountPointIsNoFind) {
    TempDir tmp;
    for (const char* project : {"tmpfs", "bound", "plain"})
        write_file(tmp / (std::string(project) + "/package.json"));
    write_file(tmp / "plain/node_modules/a.js", 2 * MiB);
    write_file(tmp / "elsewhere/b.js", 2 * MiB);
    // The lambda gives back either the message of a failed mount or the found paths, one to a
    // line, so both cases end in the same comparison.
    const auto outcome = in_own_mount_namespace([&] {
        for (const std::string& failed :
             {mount_here(tmp / "tmpfs/node_modules"),
              mount_here(tmp / "bound/node_modules", (tmp / "elsewhere").c_str())}) {
            if (!failed.empty()) return failed;
        }
        // Has to follow the mount: a file written earlier would be hidden beneath it, and the
        // folder would then be dropped for its size.
        write_file(tmp / "tmpfs/node_modules/c.js", 2 * MiB);
        std::string text;
        for (const ScanItem& item : walk(tmp.path())) text += item.path + "\n";
        return text;
    });
    if (!outcome) GTEST_SKIP() << "no mount namespace to be had";
    EXPECT_EQ(*outcome, tmp / "plain/node_modules\n");
}

TEST(WalkRules, SkippedFoldersAreNotEntered) {
    TempDir tmp;
    // Each folder gets a complete project of its own, so entering any of them would add a find and
    // break the count of one.
    for (const char* folder : {".hidden", "Applications", "Tool.app", "Kit.framework", "x.bundle",
                               "AppData", "System Volume Information"}) {
        write_file(tmp / (std::string(folder) + "/p/package.json"));
        write_file(tmp / (std::string(folder) + "/p/node_modules/a.js"), 2 * MiB);
    }
    // Windows folders are skipped only directly in a file-system root.
    write_file(tmp / "Windows/p/package.json");
    write_file(tmp / "Windows/p/node_modules/a.js", 2 * MiB);
    const auto items = walk(tmp.path());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path, tmp / "Windows/p/node_modules");
}

// Asks folder_never_entered directly, because its answers for the file-system root cannot be tried
// out in a temporary tree.
TEST(WalkRules, NeverEnteredDecisionForSystemPaths) {
    const std::optional<Path> home_library = "/Users/ann/Library";
    // Several rows differ only in where the folder stands. Windows is skipped in "/" but not on a
    // mounted volume, and Library is skipped in "/" and in the home folder but not in a code
    // folder. The lowercase applications row shows that this name is compared with its case.
    struct Case {
        const char* folder;
        const char* child;
        const char* name;
        bool skipped;
    } cases[] = {
        {"/", "/usr", "usr", true},
        {"/", "/System", "System", true},
        {"/", "/Library", "Library", true},
        {"/", "/private", "private", true},
        {"/", "/Volumes", "Volumes", true},
        {"/", "/Users", "Users", false},
        {"/", "/home", "home", false},
        {"/", "/Windows", "Windows", true},
        {"/", "/Program Files (x86)", "Program Files (x86)", true},
        {"/Volumes/USB", "/Volumes/USB/Windows", "Windows", false},
        {"/Users/ann", "/Users/ann/Library", "Library", true},
        {"/Users/ann/code", "/Users/ann/code/Library", "Library", false},
        {"/x", "/x/usr", "usr", false},
        {"/x", "/x/.git", ".git", true},
        {"/x", "/x/$RECYCLE.BIN", "$RECYCLE.BIN", true},
        {"/x", "/x/steamapps", "steamapps", true},
        {"/x", "/x/applications", "applications", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folder_never_entered(c.folder, c.child, c.name, home_library), c.skipped)
            << c.child;
    }
    // Without a known home folder there is no path to compare with, so the same Library is entered
    // like any other folder.
    EXPECT_FALSE(folder_never_entered("/Users/ann", "/Users/ann/Library", "Library", std::nullopt));
}

// Folder b holds a project that would be a find, but it is listed as a root of its own. Only the
// first root is walked here, so b must be missing from the result. Its odd spelling means that
// comparing the path strings byte by byte would not recognise it.
TEST(WalkRules, OtherRootsAreLeftToTheirOwnWorker) {
    TempDir tmp;
    write_file(tmp / "a/p/package.json");
    write_file(tmp / "a/p/node_modules/x.js", 2 * MiB);
    write_file(tmp / "b/package.json");
    write_file(tmp / "b/node_modules/x.js", 2 * MiB);
    // "b" is another root, written with a repeated separator and an inner ".".
    const auto items = walk(tmp.path(), {tmp.path(), tmp.path() + "//./b"});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path, tmp / "a/p/node_modules");
}

// The project under Library is complete and large enough, so an empty result means the walk never
// went in.
TEST(WalkRules, HomeLibraryIsNotEntered) {
    const HomeSandbox sandbox;
    write_file(sandbox.home() + "/Library/p/package.json");
    write_file(sandbox.home() + "/Library/p/node_modules/x.js", 2 * MiB);
    EXPECT_TRUE(walk(sandbox.dir.path()).empty());
}

TEST(WalkRules, FindsOfOneFolderArePublishedInListingOrderAndPathsKeepTheirBytes) {
    TempDir tmp;
    const std::string project = tmp / "caf\xE9";  // not valid UTF-8
    write_file(project + "/package.json");
    write_file(project + "/CMakeLists.txt");
    // Each name has what its rule asks for, and .next shows that a rule is tried before hidden
    // folders are skipped.
    for (const char* name : {"node_modules", ".next", "cmake-build-\xFF", "dist"}) {
        write_file(project + "/" + name + "/x", 2 * MiB);
    }
    // The order of a directory listing depends on the file system, so the expected order is read
    // from the same folder rather than written down.
    std::vector<std::string> listing_order;
    DIR* dir = opendir(project.c_str());
    while (dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "node_modules" || name == ".next" || name == "dist" ||
            name.starts_with("cmake-build-")) {
            listing_order.push_back(project + "/" + name);
        }
    }
    closedir(dir);

    const auto items = walk(tmp.path());
    // The comparison is on raw bytes, so it also fails if \xE9 or \xFF was altered in a path.
    EXPECT_EQ(paths_of(items), listing_order);
    for (const auto& i : items) {
        if (i.label == "CMake") {
            // The name is made for display: the invalid byte \xFF becomes U+FFFD, whose UTF-8 form
            // is EF BF BD. The path must keep the original byte, since a replaced one would name a
            // different folder.
            EXPECT_EQ(i.name, "cmake-build-\xEF\xBF\xBD");
        }
    }
}

}  // namespace
}  // namespace vornix

/*
 * Checks the texts, colours and actions that detail_pane_view derives from the item under the
 * cursor, and two functions tested on their own as well: item_drive, which picks the drive an item
 * lies on, and rebuild_hint, which says how a cleared item comes back. The tests build items
 * through the shared fixtures and then set the fields a case depends on, such as the note or the
 * check mark. The expected strings are exact, so a change of wording, separator or shortcut in the
 * view has to be made here too.
 */
#include "view/detail_pane_view.hpp"

#include <gtest/gtest.h>

#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::scan_item;
using testing::view_items;

// Sets just the two fields the pane's drive line shows; the others keep their defaults.
Drive drive(Path mount, std::string name) {
    Drive d;
    d.mount = std::move(mount);
    d.name = std::move(name);
    return d;
}

TEST(DetailPane, WithoutACursorItemOnlyTheEmptyState) {
    const auto items = view_items({{.path = "/p/a/node_modules"}});
    // With one item, index 1 is just past the end and has to give the same empty state as no
    // cursor at all.
    for (const std::optional<std::size_t> cursor :
         {std::optional<std::size_t>{}, std::optional<std::size_t>{1}}) {
        const DetailPaneView view = detail_pane_view({.items = items, .cursor = cursor});
        EXPECT_FALSE(view.has_item);
        EXPECT_EQ(view.empty_heading, "Nothing picked");
        EXPECT_EQ(view.empty_hint,
                  "Move through the list with the arrow keys to see details here.");
    }
}

TEST(DetailPane, ASuggestedFindInTheHomeFolder) {
    auto items = view_items({{.path = "/Users/ann/code/app/node_modules",
                              .size = 1536,
                              .idle_days = 45,
                              .suggested = true}});
    // The note and the idle days are separate inputs. The note's words appear unchanged after
    // "Suggested" in the verdict, while the last change line has its own wording, "idle 45 days",
    // without the "for".
    items[0].item.note = "idle for 45 days";
    // A checked item turns the first action's label into "Deselect"; the unchecked items in the
    // next tests get "Select".
    items[0].checked = true;
    const std::vector<Drive> drives = {drive("/", "Macintosh HD")};
    const DetailPaneView view = detail_pane_view(
        {.items = items, .cursor = 0, .drives = drives, .home = "/Users/ann", .names = MAC_NAMES});
    ASSERT_TRUE(view.has_item);
    EXPECT_EQ(view.index, 0u);
    EXPECT_EQ(view.path, "/Users/ann/code/app/node_modules");
    // The folder shown is the find's parent, with the home folder shortened:
    // "/Users/ann/code/app/node_modules" gives "~/code/app". The project is the last part of that
    // parent.
    EXPECT_EQ(view.kind_line, "Node.js \u00B7 ~/code/app");
    EXPECT_EQ(view.project, "app");
    EXPECT_EQ(view.name_part, "/ node_modules");
    // 1536 bytes are 1.5 times 1024, shown with two decimals.
    EXPECT_EQ(view.size, "1.50 KB");
    EXPECT_EQ(view.verdict, Verdict::Suggested);
    EXPECT_EQ(view.verdict_text, "Suggested \u00B7 idle for 45 days");
    EXPECT_EQ(view.verdict_colour, PaletteSlot::Green);
    ASSERT_TRUE(view.last_change);
    EXPECT_EQ(view.last_change->label, "Last change");
    EXPECT_EQ(view.last_change->value, "idle 45 days");
    EXPECT_EQ(view.comes_back.label, "Comes back with");
    EXPECT_EQ(view.comes_back.value, "npm install");
    EXPECT_EQ(view.drive.label, "Drive");
    // The mount path comes first and then the drive's name, so the slash here is the mount "/" and
    // not a separator.
    EXPECT_EQ(view.drive.value, "/ Macintosh HD");

    EXPECT_EQ(view.select.id, "a-sel");
    EXPECT_EQ(view.select.label, "Deselect");
    EXPECT_EQ(view.select.keys, std::vector<std::string>{"Space"});
    EXPECT_EQ(view.keep.id, "a-keep");
    EXPECT_EQ(view.keep.label, "Keep this project");
    // The Mac names give one badge for each key, in contrast to the single "Ctrl+K" badge of the
    // Linux names.
    EXPECT_EQ(view.keep.keys, (std::vector<std::string>{"\u2318", "K"}));
    EXPECT_EQ(view.reveal.id, "a-reveal");
    EXPECT_EQ(view.reveal.label, "Reveal in Finder");
    EXPECT_EQ(view.reveal.keys, (std::vector<std::string>{"\u2318", "R"}));
}

// Elsewhere each shortcut is one badge as the platform writes it, and the reveal action names
// the platform's file manager; the Space key and the other texts stay.
TEST(DetailPane, ActionsNameThePlatformsKeysAndFileManager) {
    const auto items = view_items({{.path = "/home/ann/code/app/node_modules"}});
    const DetailPaneView view =
        detail_pane_view({.items = items, .cursor = 0, .names = LINUX_NAMES});
    EXPECT_EQ(view.select.label, "Select");
    EXPECT_EQ(view.select.keys, std::vector<std::string>{"Space"});
    EXPECT_EQ(view.keep.label, "Keep this project");
    EXPECT_EQ(view.keep.keys, std::vector<std::string>{"Ctrl+K"});
    EXPECT_EQ(view.reveal.label, "Reveal in Files");
    EXPECT_EQ(view.reveal.keys, std::vector<std::string>{"Ctrl+R"});
}

TEST(DetailPane, VerdictLastChangeAndLabelsFollowTheItem) {
    auto items =
        view_items({{.path = "/w/a/vendor", .label = "PHP", .review = true},
                    {.path = "/w/b/target", .category = Category::Build, .label = "Rust"}});
    items[0].item.note = "holds sources";
    items[1].item.note = "active";
    // The kept folder "/w/a" covers the first item, "/w/a/vendor", but not "/w/b/target", so the
    // two views differ in the label of the keep action.
    const std::vector<Path> keep = {"/w/a"};

    const DetailPaneView review = detail_pane_view({.items = items, .cursor = 0, .keep = keep});
    EXPECT_EQ(review.verdict, Verdict::Review);
    // A review item gets this fixed sentence; its note, "holds sources", does not appear in it.
    EXPECT_EQ(review.verdict_text, "Check before clearing: this can hold things you made.");
    EXPECT_EQ(review.verdict_colour, PaletteSlot::Yellow);
    // Neither item was given idle days, so the optional line is absent rather than present with an
    // empty value.
    EXPECT_FALSE(review.last_change);
    EXPECT_EQ(review.select.label, "Select");
    EXPECT_EQ(review.keep.label, "Stop keeping this project");
    EXPECT_EQ(review.drive.value, "");  // no drive listed: the line shows with nothing

    const DetailPaneView active = detail_pane_view({.items = items, .cursor = 1, .keep = keep});
    // An item neither suggested nor marked for review has no verdict, and its note "active" is not
    // shown in its place.
    EXPECT_EQ(active.verdict, Verdict::None);
    EXPECT_EQ(active.verdict_text, "");
    EXPECT_EQ(active.keep.label, "Keep this project");
    EXPECT_EQ(active.comes_back.value, "cargo build");
}

TEST(DetailPane, ACacheShowsItsOwnNameAndARootFindHasNoProject) {
    const auto items = view_items({
        {.path = "/h/Library/Caches/pip", .category = Category::Global, .label = "pip"},
        {.path = "/node_modules"},
        {.path = "/"},
    });
    // A global cache belongs to no project: its own name takes the project's place and the name
    // part stays empty, so that the name is not shown twice. The kind line still gives the parent
    // folder.
    const DetailPaneView cache = detail_pane_view({.items = items, .cursor = 0});
    EXPECT_EQ(cache.project, "pip");
    EXPECT_EQ(cache.name_part, "");
    EXPECT_EQ(cache.kind_line, "pip \u00B7 /h/Library/Caches");

    // The parent of "/node_modules" is "/", which has no name of its own, so the project is empty
    // while the kind line can still show the slash.
    const DetailPaneView root = detail_pane_view({.items = items, .cursor = 1});
    EXPECT_EQ(root.project, "");
    EXPECT_EQ(root.name_part, "/ node_modules");
    EXPECT_EQ(root.kind_line, "Node.js \u00B7 /");

    // A path with no folder above it: the label, the dot and nothing after it.
    EXPECT_EQ(detail_pane_view({.items = items, .cursor = 2}).kind_line, "Node.js \u00B7 ");
}

TEST(DetailPane, KindLineParentIgnoresRepeatedSlashes) {
    // The trailing slash and the doubled one before the last name are dropped when the parent is
    // cut off, but the doubled slash inside the parent stays as written: "/w//app".
    const auto items = view_items({{.path = "/w//app//node_modules/"}});
    EXPECT_EQ(detail_pane_view({.items = items, .cursor = 0}).kind_line, "Node.js \u00B7 /w//app");
}

TEST(ItemDrive, LongestMountPathThenTheLaterOne) {
    // "/Volumes/USB" and "/Volumes/USC" are equally long, so length alone cannot decide; the mount
    // must also lead the item's path.
    const std::vector<Drive> drives = {drive("/", "Macintosh HD"), drive("/Volumes/USB", "USB"),
                                       drive("/Volumes/USC", "Other")};
    EXPECT_EQ(item_drive(drives, "/Volumes/USB/code/app/node_modules"), 1u);
    // A mount matches whole folder names only: "/Volumes/USB" does not hold "/Volumes/USBX/code",
    // which falls back to "/" at index 0.
    EXPECT_EQ(item_drive(drives, "/Volumes/USBX/code"), 0u);
    EXPECT_EQ(item_drive(drives, "/Users/ann"), 0u);
    EXPECT_EQ(item_drive({}, "/Users/ann"), std::nullopt);
    // Without a drive at "/", a path outside the listed mounts has no drive, rather than the
    // nearest one.
    EXPECT_EQ(item_drive(std::vector<Drive>{drive("/Volumes/X", "X")}, "/Users"), std::nullopt);

    // Two drives on the same mount path tie on length, and the later entry wins.
    const std::vector<Drive> twins = {drive("/mnt/a", "first"), drive("/mnt/a", "second")};
    EXPECT_EQ(item_drive(twins, "/mnt/a/b"), 1u);

    const auto items = view_items({{.path = "/Volumes/USB/code/app/node_modules"}});
    EXPECT_EQ(detail_pane_view({.items = items, .cursor = 0, .drives = drives}).drive.value,
              "/Volumes/USB USB");
}

TEST(RebuildHint, ByCategoryThenNameThenLabel) {
    // The category decides first: "DerivedData" refills as a global cache but is built in Xcode as
    // a build folder. Then the name counts, and the label only for names that several tools share:
    // "target" gives cargo for "Rust" and Maven's command for the other labels tried, even "rust",
    // since case matters. "Node_Modules" shows the same for names. The last rows fall through to
    // the general hint.
    const struct {
        Category category;
        const char* name;
        const char* label;
        const char* hint;
    } cases[] = {
        {Category::Global, "DerivedData", "Xcode", "refills on next install"},
        {Category::Installer, "Tool.dmg", "Installer", "download it again"},
        {Category::Deps, "node_modules", "Node.js", "npm install"},
        {Category::Build, "dist", "Next.js", "rebuild the project"},
        {Category::Build, "dist", "JS", "npm run build"},
        {Category::Build, "dist", "Node.js", "npm run build"},
        {Category::Build, "build", "Node.js", "npm run build"},
        {Category::Build, "build", "Gradle", "gradle build"},
        {Category::Build, "build", "Flutter", "gradle build"},
        {Category::Build, ".next", "Next.js", "next build"},
        {Category::Build, ".nuxt", "Nuxt", "nuxt build"},
        {Category::Build, "target", "Rust", "cargo build"},
        {Category::Build, "target", "Maven", "mvn package"},
        {Category::Build, "target", "rust", "mvn package"},
        {Category::Cache, ".gradle", "Gradle", "gradle build"},
        {Category::Cache, ".dart_tool", "Dart", "flutter pub get"},
        {Category::Deps, "Pods", "CocoaPods", "pod install"},
        {Category::Build, "DerivedData", "Xcode", "build in Xcode"},
        {Category::Build, ".build", "Swift", "build in Xcode"},
        {Category::Deps, "vendor", "PHP", "composer install"},
        {Category::Deps, "venv", "Python", "python -m venv"},
        {Category::Deps, ".venv", "Python", "python -m venv"},
        {Category::Build, "bin", ".NET", "dotnet build"},
        {Category::Build, "obj", ".NET", "dotnet build"},
        {Category::Cache, "Library", "Unity", "reopen in Unity"},
        {Category::Cache, "Temp", "Unity", "reopen in Unity"},
        {Category::Cache, "Intermediate", "Unreal", "reopen in Unreal"},
        {Category::Cache, "DerivedDataCache", "Unreal", "reopen in Unreal"},
        {Category::Cache, "Saved", "Unreal", "reopen in Unreal"},
        {Category::Cache, "__pycache__", "Python", "automatic"},
        {Category::Cache, ".mypy_cache", "Python", "automatic"},
        {Category::Cache, ".pytest_cache", "Python", "automatic"},
        {Category::Build, "out", "Node.js", "rebuild the project"},
        {Category::Cache, ".tox", "Python", "rebuild the project"},
        {Category::Deps, "Node_Modules", "Node.js", "rebuild the project"},
    };
    for (const auto& c : cases) {
        // The name under test becomes the last part of the path, which is where the hint has to
        // find it.
        ScanItem item = scan_item({.path = std::string("/p/x/") + c.name, .category = c.category});
        item.label = c.label;
        EXPECT_EQ(rebuild_hint(item), c.hint) << c.name << " " << c.label;
    }
}

}  // namespace
}  // namespace vornix

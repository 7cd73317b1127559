// The leftovers of an earlier update that the window removes when it opens.
#include <gtest/gtest.h>

#include "app/main_view.hpp"
#include "support/temp_tree.hpp"

namespace vornix::test {
namespace {

// The two leftovers sit beside the bundle under hidden names. The bundle itself and an unrelated
// neighbour are there to show that nothing else in the folder is touched.
TEST(UpdateLeftovers, BothGoAndTheBundleStays) {
    TempDir dir;
    const std::string apps = dir / "Apps";
    const std::string bundle = apps + "/Vornix.app";
    write_file(bundle + "/Contents/MacOS/vornix", 1);
    write_file(apps + "/.Vornix-old.app/Contents/MacOS/vornix", 1);
    write_file(apps + "/.Vornix-update/update.zip", 1);
    // A nested bundle makes the update folder more than one level deep, so removal has to work
    // through the whole tree.
    write_file(apps + "/.Vornix-update/Vornix.app/Contents/Info.plist", 1);
    write_file(apps + "/Other.app/x", 1);

    remove_update_leftovers_beside(bundle);
    EXPECT_FALSE(exists_no_follow(apps + "/.Vornix-old.app"));
    EXPECT_FALSE(exists_no_follow(apps + "/.Vornix-update"));
    EXPECT_TRUE(exists_no_follow(bundle + "/Contents/MacOS/vornix"));
    EXPECT_TRUE(exists_no_follow(apps + "/Other.app/x"));

    remove_update_leftovers_beside(bundle);  // nothing left to remove: no harm
    EXPECT_TRUE(exists_no_follow(bundle + "/Contents/MacOS/vornix"));
}

// Both leftover names are links to folders with files in them, one of them nested. Following a
// link while deleting would empty its target, so only the links may go.
TEST(UpdateLeftovers, LinksAreRemovedNotFollowed) {
    TempDir dir;
    const std::string apps = dir / "Apps";
    const std::string bundle = apps + "/Vornix.app";
    // This also creates the Apps folder, which the links below need.
    mkdirp(bundle);
    write_file(dir / "precious/a/file", 1);
    write_file(dir / "precious-too/file", 1);
    make_symlink(dir / "precious", apps + "/.Vornix-old.app");
    make_symlink(dir / "precious-too", apps + "/.Vornix-update");

    remove_update_leftovers_beside(bundle);
    EXPECT_FALSE(exists_no_follow(apps + "/.Vornix-old.app"));
    EXPECT_FALSE(exists_no_follow(apps + "/.Vornix-update"));
    EXPECT_TRUE(exists_no_follow(dir / "precious/a/file"));
    EXPECT_TRUE(exists_no_follow(dir / "precious-too/file"));
}

}  // namespace
}  // namespace vornix::test

/*
 * Pins down how paths are split, compared and joined as text, without touching the disk. The
 * comparisons expect the same component rules that the splitting test sets out, so different
 * spellings of one path count as equal.
 */
#include "common/path.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

TEST(PathComponents, IgnoreRepeatedSeparatorsAndInnerDots) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(path_components("/a//b/./c/"), (V{"/", "a", "b", "c"}));
    // A dot is dropped inside a path but kept at the start, which is why `./a` and `a` differ
    // below.
    EXPECT_EQ(path_components("./a/./b"), (V{".", "a", "b"}));
    EXPECT_EQ(path_components("a/../b"), (V{"a", "..", "b"}));
    EXPECT_EQ(path_components("///"), (V{"/"}));
    EXPECT_EQ(path_components(""), V{});
    EXPECT_EQ(path_components(".hidden/x"), (V{".hidden", "x"}));
}

TEST(PathCompare, ComponentWise) {
    EXPECT_TRUE(paths_equal("/home/ann//code/./x", "/home/ann/code/x"));
    EXPECT_FALSE(paths_equal("/home/ann", "home/ann"));
    EXPECT_FALSE(paths_equal("./a", "a"));
    EXPECT_TRUE(path_starts_with("/home/ann/code", "/home/ann/"));
    EXPECT_TRUE(path_starts_with("/home/ann", "/home/ann"));
    EXPECT_FALSE(path_starts_with("/home/ann2", "/home/ann"));
    EXPECT_EQ(path_rest_after("/home/ann//code/./x", "/home/ann"), "code/x");
    // An empty rest means the two paths are equal; `nullopt` means the first does not lie under
    // the second.
    EXPECT_EQ(path_rest_after("/home/ann/", "/home/ann"), "");
    EXPECT_EQ(path_rest_after("/home/ann2", "/home/ann"), std::nullopt);
}

TEST(PathCompare, OrderPutsRootAndLeadingPartsFirst) {
    EXPECT_LT(compare_paths("/", "/Volumes/A"), 0);
    EXPECT_LT(compare_paths("/Volumes/A", "/Volumes/B"), 0);
    EXPECT_EQ(compare_paths("/Volumes//A/", "/Volumes/A"), 0);
    // The root component sorts before any name, so a relative path comes after an absolute one.
    EXPECT_GT(compare_paths("b", "/a"), 0);
}

TEST(PathParts, JoinFileNameAndParent) {
    EXPECT_EQ(join_path("/", "usr"), "/usr");
    EXPECT_EQ(join_path("/home/ann", ".npm/_cacache"), "/home/ann/.npm/_cacache");
    EXPECT_EQ(join_path("a/", "b"), "a/b");
    EXPECT_EQ(path_file_name("/home/ann/.npm/_cacache"), "_cacache");
    EXPECT_EQ(path_file_name("/"), std::nullopt);
    // A path ending in `..` has no file name, just like the root.
    EXPECT_EQ(path_file_name("a/.."), std::nullopt);
    EXPECT_FALSE(path_has_parent("/"));
    EXPECT_FALSE(path_has_parent("//"));
    EXPECT_TRUE(path_has_parent("/a"));
    EXPECT_TRUE(path_has_parent("a"));
}

}  // namespace
}  // namespace vornix

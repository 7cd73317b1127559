/*
 * Checks how a found item is split into a project and a name: project leftovers take the project
 * from the folder above, while global caches and installers put their own name first and leave the
 * second part empty.
 */
#include "view/item_names.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

ScanItem item(const std::string& path, const std::string& name, Category category) {
    ScanItem i;
    i.path = path;
    i.name = name;
    i.category = category;
    return i;
}

TEST(ProjectAndName, ProjectLeftoversUseTheFolderAbove) {
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(
        project_and_name(item("/Users/ann/code/shop/node_modules", "node_modules", Category::Deps)),
        (P{"shop", "node_modules"}));
    // A parent that is the root, or no parent at all as in the next check, gives an empty project.
    EXPECT_EQ(project_and_name(item("/node_modules", "node_modules", Category::Deps)),
              (P{"", "node_modules"}));
    EXPECT_EQ(project_and_name(item("node_modules", "node_modules", Category::Build)),
              (P{"", "node_modules"}));
    // The byte FF is not valid UTF-8, so the folder name is shown as U+FFFD, encoded EF BF BD.
    EXPECT_EQ(project_and_name(item("/x/\xFF/target", "target", Category::Cache)),
              (P{"\xEF\xBF\xBD", "target"}));
}

TEST(ProjectAndName, CachesAndInstallersUseTheirOwnName) {
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(project_and_name(item("/h/.npm/_cacache", "_cacache", Category::Global)),
              (P{"_cacache", ""}));
    EXPECT_EQ(project_and_name(item("/h/Downloads/Tool.dmg", "Tool.dmg", Category::Installer)),
              (P{"Tool.dmg", ""}));
}

}  // namespace
}  // namespace vornix

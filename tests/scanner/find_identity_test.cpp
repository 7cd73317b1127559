/*
 * Builds a tree with a project leftover, a cache reached through a link and an old installer, and
 * gathers the finds of both the folder walk and the global collection into one list. Each find's
 * identity is then compared with a fresh look at its path that does not follow links.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file_system.hpp"
#include "scan_fixture.hpp"
#include "scanner/global_caches.hpp"
#include "support/temp_tree.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

std::optional<FileIdentity> identity_now(const std::string& path) {
    const auto st = path_status_no_follow(path);
    if (!st) return std::nullopt;
    return file_identity(*st);
}

// Every find carries what its own path led to (a link's own identity, not its target's), which
// is what a later clear compares against.
TEST(FindIdentity, EveryKindOfFindCarriesItsOwnIdentity) {
    TempDir tmp;
    write_file(tmp / "code/web/package.json", 10, days_ago(100));
    write_file(tmp / "code/web/node_modules/pkg/index.js", 2 * MiB);
    write_file(tmp / "elsewhere/_cacache/blob", 10);
    mkdirp(tmp / "home/.npm");
    make_symlink(tmp / "elsewhere/_cacache", tmp / "home/.npm/_cacache");
    write_file(tmp / "home/Downloads/Tool.dmg", 10, days_ago(200));

    // The walk's finds go in first and the global ones are appended, so the indexes used below
    // depend on this order.
    std::vector<ScanItem> finds = walk(tmp / "code");
    ScanState state;
    StopFlag stop{false};
    collect_global_finds(tmp / "home", state, stop);
    finds.insert(finds.end(), state.items.begin(), state.items.end());

    ASSERT_EQ(paths_of(finds),
              (std::vector<std::string>{tmp / "code/web/node_modules", tmp / "home/.npm/_cacache",
                                        tmp / "home/Downloads/Tool.dmg"}));
    for (const ScanItem& item : finds) {
        // Checked first because two empty optionals compare equal, so a find without identity at a
        // vanished path would pass the next line.
        ASSERT_TRUE(item.identity.has_value()) << item.path;
        EXPECT_EQ(item.identity, identity_now(item.path)) << item.path;
    }
    // finds[1] is the linked cache. Had its identity been read through the link, the two would be
    // equal.
    EXPECT_NE(finds[1].identity, identity_now(tmp / "elsewhere/_cacache"));
}

}  // namespace
}  // namespace vornix

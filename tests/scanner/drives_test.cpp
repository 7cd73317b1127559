/*
 * Feeds hand-made disk lists to drives_from_disks and checks which disks become drives, in what
 * order, and with which name and external flag. The disk helper builds one input entry, and mounts
 * reduces a result to its mount paths so that a whole order can be compared at once. The last test
 * asks the real machine through list_drives, so it can expect no more than a list with something
 * in it.
 */
#include "scanner/drives.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

PlatformDisk disk(const char* mount, const char* name, std::uint64_t total,
                  bool removable = false) {
    // Half of the total is free, so that a mix-up of the two numbers shows: 100 gives 50.
    return PlatformDisk{name, mount, total, total / 2, removable};
}

std::vector<std::string> mounts(const std::vector<Drive>& drives) {
    std::vector<std::string> out;
    for (const auto& d : drives) out.push_back(d.mount);
    return out;
}

TEST(Drives, SystemVolumesDuplicatesAndEmptyDisksAreLeftOut) {
    const auto drives = drives_from_disks({
        disk("/System/Volumes/Data", "Data", 100),
        disk("/", "Macintosh HD", 100),
        disk("/System/Volumes/VM", "VM", 100),
        disk("/private/var/vm", "vm", 100),
        disk("/Volumes/Empty", "Empty", 0),
        disk("//", "Second root", 100),
    });
    // "//" counts as the same mount as "/", and the earlier entry wins, so the name stays
    // "Macintosh HD".
    ASSERT_EQ(drives.size(), 1u);
    EXPECT_EQ(drives[0].mount, "/");
    EXPECT_EQ(drives[0].name, "Macintosh HD");
    EXPECT_EQ(drives[0].total, 100u);
    EXPECT_EQ(drives[0].available, 50u);
    EXPECT_FALSE(drives[0].external);
}

TEST(Drives, ExternalFlagNamesAndOrder) {
    const auto drives = drives_from_disks({
        disk("/Volumes/B", "", 10),
        disk("/media/ann/STICK", "STICK", 10, true),
        disk("/", "", 10),
        disk("/Volumes/A", "Image", 10),
        disk("/mnt/data", "", 10),
        disk("/Volumes/\xFF", "\xFF", 10),
    });
    // Internal drives come before external ones, and each group is sorted by the bytes of the
    // mount path: "V" sorts before "m", so /media/ann/STICK is last.
    EXPECT_EQ(mounts(drives),
              (std::vector<std::string>{"/", "/mnt/data", "/Volumes/A", "/Volumes/B",
                                        "/Volumes/\xFF", "/media/ann/STICK"}));
    EXPECT_EQ(drives[0].name, "Local disk");
    EXPECT_EQ(drives[1].name, "Local disk");
    EXPECT_TRUE(drives[2].external);  // mounted under /Volumes/ without a removable flag
    // An empty name is filled in according to the external flag, "External" here and "Local disk"
    // for the internal drives above.
    EXPECT_EQ(drives[3].name, "External");
    // The name is made valid UTF-8 with the replacement character, while the mount above keeps its
    // raw byte because it has to work as a path.
    EXPECT_EQ(drives[4].name, "\xEF\xBF\xBD");
    EXPECT_TRUE(drives[5].external);  // removable outside /Volumes/
}

TEST(Drives, NothingUsableGivesTheFallbackList) {
    const auto drives =
        drives_from_disks({disk("/System/Volumes/Data", "Data", 100), disk("/x", "x", 0)});
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives[0].mount, "/");
    EXPECT_EQ(drives[0].name, "Local disk");
    // The number of fallback entries is left open; entries after the first must be external, and
    // no entry claims a size.
    for (std::size_t i = 0; i < drives.size(); ++i) {
        EXPECT_EQ(drives[i].total, 0u);
        EXPECT_EQ(drives[i].available, 0u);
        if (i > 0) {
            EXPECT_EQ(drives[i].name, "External");
            EXPECT_TRUE(drives[i].external);
        }
    }
}

TEST(Drives, ThePlatformListIsNeverEmpty) {
    EXPECT_FALSE(list_drives().empty());
}

}  // namespace
}  // namespace vornix

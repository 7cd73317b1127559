/*
 * Compares sizes, idle times and paths, as shown to the user, with fixed expected texts. The size
 * table is shared by two tests, one of them under a locale with a decimal comma, so the output
 * cannot depend on the locale.
 */
#include "common/display_text.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/comma_locale.hpp"

namespace vornix {
namespace {

// Units step by 1024 and are chosen before rounding: 1048575 bytes is just under 1 MB, so it stays
// in KB and rounds up to 1024.00. TB is the last unit, so larger values just grow.
const std::pair<std::uint64_t, const char*> SIZE_CASES[] = {
    {0, "0 B"},
    {1023, "1023 B"},
    {1024, "1.00 KB"},
    {1536, "1.50 KB"},
    {1048575, "1024.00 KB"},
    {1048576, "1.00 MB"},
    {5905580032, "5.50 GB"},
    {1125899906842624, "1024.00 TB"},
    {2251799813685248, "2048.00 TB"},
    {std::numeric_limits<std::uint64_t>::max(), "16777216.00 TB"},
};

TEST(FormatSize, Table) {
    for (const auto& [bytes, text] : SIZE_CASES) EXPECT_EQ(format_size(bytes), text) << bytes;
}

TEST(FormatSize, SameUnderACommaDecimalLocale) {
    const test::CommaDecimalLocale comma;
    for (const auto& [bytes, text] : SIZE_CASES) EXPECT_EQ(format_size(bytes), text) << bytes;
}

TEST(IdleText, Table) {
    // The edges matter: 59 days are still days and 60 become 2 months; 729 days are 24 months and
    // 730 become 2 years.
    const std::pair<std::optional<std::uint64_t>, const char*> cases[] = {
        {std::nullopt, ""},      {0, "used today"},     {1, "used yesterday"},
        {2, "idle 2 days"},      {59, "idle 59 days"},  {60, "idle 2 months"},
        {729, "idle 24 months"}, {730, "idle 2 years"}, {1095, "idle 3 years"},
    };
    for (const auto& [days, text] : cases) EXPECT_EQ(idle_text(days), text);
}

TEST(DisplayPath, HomeShownAsTilde) {
    const std::optional<std::string> home = "/Users/ann";
    EXPECT_EQ(display_path(home, "/Users/ann"), "~");
    EXPECT_EQ(display_path(home, "/Users/ann/"), "~");
    EXPECT_EQ(display_path(home, "/Users/ann/code/shop"), "~/code/shop");
    // The home folder must match as a whole component, so `ann2` is not shortened.
    EXPECT_EQ(display_path(home, "/Users/ann2/code"), "/Users/ann2/code");
    EXPECT_EQ(display_path(home, "/Volumes/USB/x"), "/Volumes/USB/x");
    EXPECT_EQ(display_path(std::nullopt, "/Users/ann/x"), "/Users/ann/x");
    EXPECT_EQ(display_path(home, "/Users/ann/\xFF"), "~/\xEF\xBF\xBD");
}

}  // namespace
}  // namespace vornix

/*
 * Pins the exact strings that two number formatters return, so a changed separator or plural form
 * fails.
 */
#include "view/view_texts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vornix {
namespace {

TEST(Thousands, GroupsDigitsByThreeFromTheRight) {
    const struct {
        std::uint64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {std::numeric_limits<std::uint64_t>::max(), "18,446,744,073,709,551,615"},
    };
    for (const auto& c : cases) EXPECT_EQ(thousands(c.value), c.text) << c.value;
}

TEST(ItemCountText, OneItemElsePlural) {
    EXPECT_EQ(item_count_text(0), "0 items");
    EXPECT_EQ(item_count_text(1), "1 item");
    EXPECT_EQ(item_count_text(2), "2 items");
    // Counts are not grouped: 12345 stays "12345" here, while thousands turns the same value into
    // "12,345".
    EXPECT_EQ(item_count_text(12345), "12345 items");
}

}  // namespace
}  // namespace vornix

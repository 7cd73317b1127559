/*
 * Checks that unsigned 64-bit sums stop at the largest value instead of wrapping, running each
 * pair through the returning form, the in-place form and the in-place form on an atomic.
 */
#include "common/saturating_sum.hpp"

#include <gtest/gtest.h>

#include <atomic>

namespace vornix {
namespace {

constexpr std::uint64_t LARGEST = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t LONGEST_FILE = LARGEST / 2;  // 2^63 - 1

TEST(SaturatingSum, StopsAtTheLargestValue) {
    struct Case {
        std::uint64_t a;
        std::uint64_t b;
        std::uint64_t sum;
    };
    // Twice LONGEST_FILE is 2^64 - 2, which still fits; one more lands exactly on LARGEST, and the
    // later rows would wrap in plain arithmetic.
    const Case cases[] = {
        {0, 0, 0},
        {1536, 2048, 3584},
        {LONGEST_FILE, LONGEST_FILE, LARGEST - 1},
        {LONGEST_FILE, LONGEST_FILE + 1, LARGEST},
        {LARGEST - 1, 1, LARGEST},
        {LARGEST - 1, 2, LARGEST},
        {LONGEST_FILE + 5, LONGEST_FILE + 5, LARGEST},
        {LARGEST, LARGEST, LARGEST},
        {1, LARGEST, LARGEST},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saturating_add(c.a, c.b), c.sum) << c.a << " + " << c.b;
        std::uint64_t plain = c.a;
        saturating_add_to(plain, c.b);
        EXPECT_EQ(plain, c.sum);
        std::atomic<std::uint64_t> shared{c.a};
        saturating_add_to(shared, c.b);
        EXPECT_EQ(shared.load(), c.sum);
    }

    // Two additions reach 2^64 - 2 without saturating; the third has to stop.
    std::uint64_t three = 0;
    for (int i = 0; i < 3; ++i) saturating_add_to(three, LONGEST_FILE);
    EXPECT_EQ(three, LARGEST);
}

}  // namespace
}  // namespace vornix

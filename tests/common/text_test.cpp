/*
 * Checks the repair of broken UTF-8, padding by characters and the wording of system errors, each
 * against literal expected strings.
 */
#include "common/text.hpp"

#include <gtest/gtest.h>

#include "common/os_error.hpp"

namespace vornix {
namespace {

TEST(LossyUtf8, KeepsValidTextAndReplacesEachIllFormedSubpart) {
    const std::string R(REPLACEMENT_CHARACTER);
    // The literal after `\xFF` is split because a hex escape would otherwise swallow the `b` as
    // another digit.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF"
         "b",
         "a" + R + "b"},
        {"\xE2\x82", R},  // truncated three-byte sequence: one replacement
        {"\xE2\x82z", R + "z"},
        {"\xC0\xAF", R + R},          // overlong lead bytes are never valid
        {"\xED\xA0\x80", R + R + R},  // surrogates are not valid UTF-8
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lossy_utf8(c.in), c.out) << c.in;
        // Text is valid exactly when the repair leaves it unchanged, so one table tests both
        // functions.
        EXPECT_EQ(is_valid_utf8(c.in), c.in == c.out) << c.in;
    }
}

TEST(Padding, CountsCodePointsAndNeverCuts) {
    EXPECT_EQ(pad_left("ab", 4), "  ab");
    // The letter is two bytes but one code point, so a width of 3 adds two spaces.
    EXPECT_EQ(pad_right("\xC3\xA9", 3), "\xC3\xA9  ");
    EXPECT_EQ(pad_right("Playwright browsers", 16), "Playwright browsers");
    EXPECT_EQ(pad_left("", 0), "");
}

TEST(OsErrorText, DescriptionThenNumber) {
    EXPECT_EQ(os_error_text(2), "No such file or directory (os error 2)");
    EXPECT_EQ(os_error_text(13), "Permission denied (os error 13)");
}

}  // namespace
}  // namespace vornix

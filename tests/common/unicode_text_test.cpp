/*
 * Checks case mapping beyond ASCII and the trimming and splitting of text at Unicode white space.
 */
#include "common/unicode_text.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

TEST(UnicodeText, LowerUsesTheFullMapping) {
    EXPECT_EQ(unicode_lower("Node.JS App"), "node.js app");
    EXPECT_EQ(unicode_lower("\u0130STANBUL"), "i\u0307stanbul");  // dotted capital I grows
    EXPECT_EQ(unicode_lower("\u039F\u0394\u039F\u03A3"),
              "\u03BF\u03B4\u03BF\u03C2");  // final sigma
    EXPECT_EQ(unicode_lower("\u00C9COLE"), "\u00E9cole");
    // An invalid byte is replaced on the way, so the result is valid UTF-8.
    EXPECT_EQ(unicode_lower("a\xFF"), "a\uFFFD");
}

TEST(UnicodeText, UpperUsesTheFullMapping) {
    EXPECT_EQ(unicode_upper("Check before clearing"), "CHECK BEFORE CLEARING");
    // One letter becomes two, so the result can have more characters than the input.
    EXPECT_EQ(unicode_upper("stra\u00DFe"), "STRASSE");
}

TEST(UnicodeText, WhiteSpaceIsUnicodes) {
    EXPECT_EQ(trim_white_space(" \t\u3000 2gb\u00A0\n"), "2gb");
    EXPECT_EQ(trim_white_space("\u2003"), "");
    EXPECT_EQ(trim_white_space("a\u200Bb"), "a\u200Bb");  // zero width space is not white space

    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(split_white_space("  node\u3000app\t\twéb "), (Pieces{"node", "app", "wéb"}));
    // Text made only of white space gives no pieces, not one empty piece.
    EXPECT_EQ(split_white_space(" \u00A0 "), Pieces{});
    EXPECT_EQ(split_white_space(""), Pieces{});
    EXPECT_EQ(split_white_space("one"), Pieces{"one"});
}

}  // namespace
}  // namespace vornix

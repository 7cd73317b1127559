/*
 * Checks parse_filter_value, which reads typed text as an age in days, a size in bytes, both or
 * neither. Results are flattened to short strings by describe, so one comparison covers the kind,
 * value, number and order of the chips. The later tests cover the locale and the effect of the
 * edited chip's kind.
 */
#include "view/filter_value.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/comma_locale.hpp"

namespace vornix {
namespace {

constexpr std::uint64_t MIB = std::uint64_t{1} << 20;
constexpr std::uint64_t GIB = std::uint64_t{1} << 30;
constexpr std::uint64_t TIB = std::uint64_t{1} << 40;
constexpr std::uint64_t MAX = std::numeric_limits<std::uint64_t>::max();

// An empty result means no chips; any kind besides age and size shows up as "other" and fails the
// comparison.
std::string describe(const std::vector<FilterChip>& chips) {
    std::string out;
    for (const FilterChip& chip : chips) {
        if (const auto* age = std::get_if<ByLastUsed>(&chip)) {
            out += "days " + std::to_string(age->days) + ";";
        } else if (const auto* size = std::get_if<BySize>(&chip)) {
            out += "bytes " + std::to_string(size->bytes) + ";";
        } else {
            out += "other;";
        }
    }
    return out;
}

std::string days(std::uint64_t d) {
    return "days " + std::to_string(d) + ";";
}
std::string bytes(std::uint64_t b) {
    return "bytes " + std::to_string(b) + ";";
}

// A bare number gives days first and then MiB, while a unit leaves one reading. Prefixes such as
// ">=" and "over" may repeat only when unspaced, so "overover2gb" parses and "over over 2gb" does
// not.
TEST(ParseFilterValue, UnitsAndPrefixes) {
    struct Case {
        std::string text;
        std::string chips;
    };
    // Bytes are cut off: 0.1 MiB is 104857.6 and gives 104857. Days round to the nearest with a
    // minimum of 1, so 1.5 weeks, 10.5 days, gives 11. Amounts too large for 64 bits stop at MAX,
    // and zero gives no chip.
    const Case cases[] = {
        {"45d", days(45)},
        {"1 week", days(7)},
        {"3 weeks", days(21)},
        {"over 1 year", days(365)},
        {"2 MO", days(60)},
        {"1 mon", days(30)},
        {"2yr", days(730)},
        {"1wk", days(7)},
        {"1.5 gb", bytes(1610612736)},
        {"1.5gb", bytes(1610612736)},
        {"2gb", bytes(2 * GIB)},
        {">2gb", bytes(2 * GIB)},
        {">= 2gb", bytes(2 * GIB)},
        {"=>>=2g", bytes(2 * GIB)},
        {"over 2gb", bytes(2 * GIB)},
        {"overover2gb", bytes(2 * GIB)},
        {"  OVER 2 GiB  ", bytes(2 * GIB)},
        {"3m", bytes(3 * MIB)},
        {"3 mib", bytes(3 * MIB)},
        {"1t", bytes(TIB)},
        {"1 tb", bytes(TIB)},
        {"0.1mb", bytes(104857)},
        {"0.2d", days(1)},
        {"1.5w", days(11)},
        {"2.5d", days(3)},
        {"1.", days(1) + bytes(MIB)},
        {".5", days(1) + bytes(MIB / 2)},
        {"007", days(7) + bytes(7 * MIB)},
        {"30", days(30) + bytes(31457280)},
        {"99999999999999999999tb", bytes(MAX)},
        {"99999999999999999999", days(MAX) + bytes(MAX)},
        {"1" + std::string(400, '0') + "d", days(MAX)},
        {"> over 2gb", ""},
        {"over over 2gb", ""},
        {"0d", ""},
        {"0", ""},
        {"0.0gb", ""},
        {"2 kb", ""},
        {"1 tib", ""},
        {"3 hours", ""},
        {"5 min", ""},
        {".", ""},
        {"1.2.3", ""},
        {"", ""},
        {"   ", ""},
        {"gb", ""},
        {"-2gb", ""},
        {"1e3", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(parse_filter_value(c.text)), c.chips) << c.text;
}

TEST(ParseFilterValue, DecimalPointWhateverTheLocale) {
    // The object must be named so that it lives until the test ends.
    const test::CommaDecimalLocale comma;
    EXPECT_EQ(describe(parse_filter_value("1.5 gb")), bytes(1610612736));
    // A comma is never a decimal sign, even when the locale uses one.
    EXPECT_EQ(describe(parse_filter_value("1,5 gb")), "");
    EXPECT_EQ(describe(parse_filter_value("0.5w")), days(4));
    EXPECT_EQ(criteria_text(BySize{GIB + GIB / 2}), "Over 1.5 GB");
}

TEST(ParseFilterValue, EditedKindPicksTheBareNumbersReading) {
    // Only an age or size edit narrows a bare number to one reading; any other kind, like language
    // below, keeps both.
    EXPECT_EQ(describe(parse_filter_value("500", ChipKind::BySize)), bytes(500 * MIB));
    EXPECT_EQ(describe(parse_filter_value("500", ChipKind::ByLastUsed)), days(500));
    EXPECT_EQ(describe(parse_filter_value("500", ChipKind::ByLanguage)),
              days(500) + bytes(500 * MIB));
    // A unit decides whatever is edited.
    EXPECT_EQ(describe(parse_filter_value("5d", ChipKind::BySize)), days(5));
}

}  // namespace
}  // namespace vornix

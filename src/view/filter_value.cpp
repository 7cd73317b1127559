/*
 * Reads a typed amount with an optional unit and returns the age or size filters it can mean. The
 * text is lower-cased and trimmed, leading signs and "over" are dropped, and the rest is split
 * into a number and a unit word. The unit decides between days and bytes; without one both
 * readings are returned, or just the edited kind's. Text that does not fit gives an empty result
 * rather than an error.
 */
#include "view/filter_value.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/unicode_text.hpp"

namespace vornix {

namespace {

enum class UnitKind { Days, Bytes };

struct Unit {
    std::string_view word;
    UnitKind kind;
    double factor;
};

constexpr double MIB = 1048576.0;
constexpr double GIB = 1073741824.0;
constexpr double TIB = 1099511627776.0;

// Words are matched whole, so the order has no effect on the result. "m" stands for megabytes;
// months need at least "mo".
constexpr std::array<Unit, 23> UNITS = {{
    {"d", UnitKind::Days, 1},      {"day", UnitKind::Days, 1},     {"days", UnitKind::Days, 1},
    {"w", UnitKind::Days, 7},      {"wk", UnitKind::Days, 7},      {"week", UnitKind::Days, 7},
    {"weeks", UnitKind::Days, 7},  {"mo", UnitKind::Days, 30},     {"mon", UnitKind::Days, 30},
    {"month", UnitKind::Days, 30}, {"months", UnitKind::Days, 30}, {"y", UnitKind::Days, 365},
    {"yr", UnitKind::Days, 365},   {"year", UnitKind::Days, 365},  {"years", UnitKind::Days, 365},
    {"m", UnitKind::Bytes, MIB},   {"mb", UnitKind::Bytes, MIB},   {"mib", UnitKind::Bytes, MIB},
    {"g", UnitKind::Bytes, GIB},   {"gb", UnitKind::Bytes, GIB},   {"gib", UnitKind::Bytes, GIB},
    {"t", UnitKind::Bytes, TIB},   {"tb", UnitKind::Bytes, TIB},
}};

std::optional<Unit> find_unit(std::string_view word) {
    for (const Unit& unit : UNITS) {
        if (unit.word == word) return unit;
    }
    return std::nullopt;
}

// Values past the 64-bit range give the largest one, as the float-to-integer rule demands.
std::uint64_t saturating_u64(double value) {
    // Written as a negation so that NaN also gives 0.
    if (!(value > 0)) return 0;
    // The bound is 2^64, the first double too large for the type; casting it or anything above
    // would be undefined behaviour.
    if (value >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

// Rounds to the nearest day with a minimum of one: "1.5w" is 10.5 and becomes 11, while "0.1d"
// becomes 1.
std::uint64_t days_from(double number, double factor) {
    const std::uint64_t days = saturating_u64(std::round(number * factor));
    return days < 1 ? 1 : days;
}

// Drops the fraction of a byte, so "1.5gb" gives 1610612736. There is no minimum as there is for
// days.
std::uint64_t bytes_from(double number, double factor) {
    return saturating_u64(std::trunc(number * factor));
}

// A run of digits and dots read as a decimal number: "1.", ".5" and "007" are numbers, "." and
// "1.2.3" are not.
std::optional<double> read_number(std::string_view run) {
    std::size_t digits = 0, dots = 0;
    // Everything other than a dot counts as a digit, which relies on the caller passing only
    // digits and dots.
    for (const char c : run) (c == '.' ? dots : digits) += 1;
    if (digits == 0 || dots > 1) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large reads as infinite, too small as zero.
        const std::string_view whole = run.substr(0, run.find('.'));
        // A nonzero digit before the dot means the value was too large. Infinity then saturates to
        // the largest integer, while zero is rejected by the caller.
        const bool large = whole.find_first_not_of('0') != std::string_view::npos;
        return large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (error != std::errc() || end != run.data() + run.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<FilterChip> parse_filter_value(std::string_view text,
                                           std::optional<ChipKind> edited_kind) {
    const std::string lower = unicode_lower(trim_white_space(text));
    // A view into `lower`, which therefore has to outlive all the parsing below.
    std::string_view rest = lower;
    while (!rest.empty() && (rest.front() == '=' || rest.front() == '>')) rest.remove_prefix(1);
    while (rest.starts_with("over")) rest.remove_prefix(4);
    rest = trim_white_space(rest);

    std::size_t run = 0;
    while (run < rest.size() && ((rest[run] >= '0' && rest[run] <= '9') || rest[run] == '.')) ++run;
    const std::optional<double> number = read_number(rest.substr(0, run));
    // Zero is no filter, so "0d" gives nothing.
    if (!number || !(*number > 0)) return {};

    const std::string_view unit_word = trim_white_space(rest.substr(run));
    if (unit_word.empty()) {
        // "45" can mean 45 days or 45 MB, which is 47185920 bytes.
        const FilterChip age = ByLastUsed{days_from(*number, 1)};
        const FilterChip size = BySize{bytes_from(*number, MIB)};
        if (edited_kind == ChipKind::ByLastUsed) return {age};
        if (edited_kind == ChipKind::BySize) return {size};
        return {age, size};
    }
    const std::optional<Unit> unit = find_unit(unit_word);
    if (!unit) return {};
    switch (unit->kind) {
        case UnitKind::Days:
            // An explicit unit wins over `edited_kind`; the suggestion builder discards a chip of
            // the wrong kind.
            return {ByLastUsed{days_from(*number, unit->factor)}};
        case UnitKind::Bytes:
            return {BySize{bytes_from(*number, unit->factor)}};
    }
    return {};
}

}  // namespace vornix

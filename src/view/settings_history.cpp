/*
 * Formats stored runs as label and value lines. history_lines takes the leading runs without
 * sorting, so the caller's order decides which are shown. run_date_text splits the Unix time into
 * whole days and seconds of the day, and civil_from_days turns the days into a date with integer
 * arithmetic only.
 */
#include "view/settings_history.hpp"

#include <algorithm>
#include <cstdint>

#include "common/display_text.hpp"

namespace vornix {

namespace {

struct CivilDate {
    std::int64_t year = 1970;
    unsigned month = 1;  // 1 to 12
    unsigned day = 1;    // 1 to 31
};

// The proleptic Gregorian date `days` after 1970-01-01, by eras of 400 years (146097 days)
// counted from 0000-03-01 so that the leap day ends each year.
CivilDate civil_from_days(std::uint64_t days) {
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. Day 19782 gives z 739250, era 5
    // and day_of_era 8765, which ends as Feb 29, 2024.
    const std::uint64_t z = days + 719468;
    const std::uint64_t era = z / 146097;
    const std::uint64_t day_of_era = z - era * 146097;
    // Takes the leap days out before dividing, so a closing leap day stays in its year: (8765 - 6)
    // / 365 is 23, where 8765 / 365 would be 24.
    const std::uint64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::uint64_t day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    // Counted from March, each run of five months has 153 days, which lets one division find the
    // month: day 365 gives 1827 / 153 = 11, February.
    const std::uint64_t shifted_month = (5 * day_of_year + 2) / 153;  // 0 is March
    const auto day = static_cast<unsigned>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
    const auto month =
        static_cast<unsigned>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
    // January and February close a year that began the March before, hence the extra one.
    const auto year = static_cast<std::int64_t>(year_of_era + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

// Holds for 0 to 99 only; the hours and minutes passed in stay below 60.
std::string two_digits(std::uint64_t value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

std::string run_date_text(const Run& run) {
    const std::uint64_t days = run.at / 86400;
    const std::uint64_t seconds = run.at % 86400;
    const CivilDate date = civil_from_days(days);
    return std::string(MONTH_NAMES[date.month - 1]) + " " + std::to_string(date.day) + ", " +
           std::to_string(date.year) + " · " + two_digits(seconds / 3600) + ":" +
           two_digits(seconds / 60 % 60) + " UTC";
}

std::vector<HistoryLine> history_lines(std::span<const Run> history) {
    const std::size_t shown = std::min(history.size(), HISTORY_ROWS_SHOWN);
    std::vector<HistoryLine> lines;
    lines.reserve(shown);
    for (const Run& run : history.first(shown)) {
        HistoryLine line;
        line.label = run_date_text(run) + " · " + (run.scheduled ? "scheduled" : "manual");
        // A note replaces the counts entirely, the failed count included.
        if (run.note) {
            line.value = *run.note;
            line.is_note = true;
        } else {
            line.value = std::to_string(run.items) + " items · " + format_size(run.bytes);
            if (run.failed > 0) line.value += " · " + std::to_string(run.failed) + " failed";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace vornix

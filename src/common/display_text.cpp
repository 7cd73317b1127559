/*
 * Turns byte counts, idle ages and paths into short display strings. A path is matched against the
 * home folder as raw bytes and only then decoded to UTF-8.
 */
#include "common/display_text.hpp"

#include <array>
#include <charconv>

#include "common/path.hpp"
#include "common/text.hpp"

namespace vornix {

namespace {
constexpr std::array<const char*, 5> SIZE_UNITS = {"B", "KB", "MB", "GB", "TB"};
}

std::string format_size(std::uint64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " B";
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 1;
    // The bound on `unit` keeps the index inside SIZE_UNITS: 5242880 bytes become 5120 KB and then
    // 5.00 MB, while 2048 TB stays in TB.
    while (value >= 1024.0 && unit < SIZE_UNITS.size() - 1) {
        value /= 1024.0;
        ++unit;
    }
    // to_chars rounds as printf does but always writes a decimal point; printf would follow
    // the C library's locale, which the window's toolkit sets from the environment.
    char digits[32];
    char* const end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2).ptr;
    std::string text(digits, end);
    text += ' ';
    text += SIZE_UNITS[unit];
    return text;
}

std::string idle_text(std::optional<std::uint64_t> idle_days) {
    if (!idle_days) return {};
    const std::uint64_t d = *idle_days;
    if (d == 0) return "used today";
    if (d == 1) return "used yesterday";
    if (d < 60) return "idle " + std::to_string(d) + " days";
    // The limits keep the whole-number division at 2 or more, so the plural fits: 60 / 30 is 2
    // months, 729 / 30 is 24 months, 730 / 365 is 2 years.
    if (d < 730) return "idle " + std::to_string(d / 30) + " months";
    return "idle " + std::to_string(d / 365) + " years";
}

std::string display_path(const std::optional<std::string>& home, std::string_view path) {
    if (home) {
        if (auto rest = path_rest_after(path, *home)) {
            if (rest->empty()) return "~";
            return "~/" + lossy_utf8(*rest);
        }
    }
    return lossy_utf8(path);
}

}  // namespace vornix

/*
 * Turns a filter chip into the text shown for it, compares chips and copies chip lists.
 * criteria_text visits the chip's alternative and hands ages and sizes to age_text and size_text,
 * which try the preset labels before working out a wording of their own. The functions keep no
 * state and return owned values, so a result may outlive the chip it came from.
 */
#include "view/filter_chip.hpp"

#include <charconv>

#include "common/text.hpp"
#include "view/overloaded.hpp"

namespace vornix {

namespace {

constexpr std::uint64_t MIB = std::uint64_t{1} << 20;
constexpr std::uint64_t GIB = std::uint64_t{1} << 30;

std::string age_text(std::uint64_t days) {
    // One day is handled apart to get the singular. Presets give their label, so 30 reads "Idle
    // over 1 month", while 45 falls through to "Idle over 45 days".
    if (days == 1) return "Idle over 1 day";
    for (const AgePreset& preset : AGE_PRESETS) {
        if (preset.days == days) return "Idle over " + std::string(preset.label);
    }
    return "Idle over " + std::to_string(days) + " days";
}

std::string size_text(std::uint64_t bytes) {
    for (const SizePreset& preset : SIZE_PRESETS) {
        if (preset.bytes == bytes) return "Over " + std::string(preset.label);
    }
    // Whole multiples are printed without a decimal, so 2147483648 bytes read "Over 2 GB" and not
    // "Over 2.0 GB".
    if (bytes >= GIB && bytes % GIB == 0) return "Over " + std::to_string(bytes / GIB) + " GB";
    if (bytes >= GIB) {
        // to_chars, unlike printf, ignores the process locale's decimal separator.
        char buffer[64];
        // 1610612736 bytes give 1.5, shown as "Over 1.5 GB".
        const double gib = static_cast<double>(bytes) / static_cast<double>(GIB);
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, gib, std::chars_format::fixed, 1).ptr;
        return "Over " + std::string(buffer, end) + " GB";
    }
    // Rounds down to whole units of 1048576 bytes, but shows at least 1, so that a tiny minimum
    // does not read "Over 0 MB".
    const std::uint64_t mib = bytes / MIB;
    return "Over " + std::to_string(mib == 0 ? 1 : mib) + " MB";
}

}  // namespace

std::string criteria_text(const FilterChip& chip) {
    return std::visit(Overloaded{
                          [](const ByText& c) { return "\u201C" + c.text + "\u201D"; },
                          [](const BySection& c) {
                              return std::string(GROUP_NAMES[static_cast<std::size_t>(c.group)]);
                          },
                          [](const ByLanguage& c) { return c.label; },
                          [](const ByType& c) { return std::string(type_name(c.category)); },
                          [](const ByLastUsed& c) { return age_text(c.days); },
                          [](const BySize& c) { return size_text(c.bytes); },
                          [](const ByDrive& c) { return lossy_utf8(c.path); },
                          [](const ByProject& c) { return c.name; },
                      },
                      chip);
}

bool filter_chips_equal(const FilterChip& a, const FilterChip& b) {
    // Must come first: the visitor below reads b as the alternative held by a, and std::get throws
    // when the kinds differ.
    if (a.index() != b.index()) return false;
    return std::visit(
        Overloaded{
            [&](const ByText& c) { return c.text == std::get<ByText>(b).text; },
            [&](const BySection& c) { return c.group == std::get<BySection>(b).group; },
            [&](const ByLanguage& c) { return c.label == std::get<ByLanguage>(b).label; },
            [&](const ByType& c) { return c.category == std::get<ByType>(b).category; },
            [&](const ByLastUsed& c) { return c.days == std::get<ByLastUsed>(b).days; },
            [&](const BySize& c) { return c.bytes == std::get<BySize>(b).bytes; },
            [&](const ByDrive& c) { return paths_equal(c.path, std::get<ByDrive>(b).path); },
            [&](const ByProject& c) { return c.name == std::get<ByProject>(b).name; },
        },
        a);
}

std::vector<FilterChip> chips_except(std::span<const FilterChip> chips,
                                     std::optional<std::size_t> left_out) {
    std::vector<FilterChip> others;
    others.reserve(chips.size());
    for (std::size_t i = 0; i < chips.size(); ++i) {
        // An empty optional is unequal to every index, so without a left-out chip the whole list
        // is copied. An index past the end has the same effect.
        if (i != left_out) others.push_back(chips[i]);
    }
    return others;
}

}  // namespace vornix

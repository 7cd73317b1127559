#pragma once
// One active filter of the result list, and its display texts. Chips are plain values owned by
// the main view's chip list (in the order the user added them); pure functions, main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/path.hpp"
#include "scanner/scan_item.hpp"
#include "view/result_group.hpp"

namespace vornix {

struct ByText {
    std::string text;  // as typed, case kept
};
struct BySection {
    ResultGroup group;
};
struct ByLanguage {
    std::string label;  // a ScanItem label such as "Node.js"
};
struct ByType {
    Category category;
};
struct ByLastUsed {
    std::uint64_t days;  // minimum idle age
};
struct BySize {
    std::uint64_t bytes;  // minimum size
};
struct ByDrive {
    Path path;  // a drive's mount path
};
struct ByProject {
    std::string name;
};

// The alternatives stand in kind order; the order decides how chips combine.
using FilterChip =
    std::variant<ByText, BySection, ByLanguage, ByType, ByLastUsed, BySize, ByDrive, ByProject>;

enum class ChipKind : std::uint8_t {
    ByText,
    BySection,
    ByLanguage,
    ByType,
    ByLastUsed,
    BySize,
    ByDrive,
    ByProject
};

inline constexpr std::size_t CHIP_KIND_COUNT = std::variant_size_v<FilterChip>;

inline ChipKind chip_kind(const FilterChip& chip) {
    return static_cast<ChipKind>(chip.index());
}

inline constexpr std::array<std::string_view, CHIP_KIND_COUNT> CHIP_KIND_NAMES = {
    "Text", "Section", "Language", "Type", "Last used", "Size", "Drive", "Project"};

inline std::string_view chip_kind_name(ChipKind kind) {
    return CHIP_KIND_NAMES[static_cast<std::size_t>(kind)];
}

// By Category.
inline constexpr std::array<std::string_view, 5> TYPE_NAMES = {
    "Dependencies", "Build output", "Project cache", "Package cache", "Installer"};

inline std::string_view type_name(Category category) {
    return TYPE_NAMES[static_cast<std::size_t>(category)];
}

inline constexpr std::array<Category, 5> CATEGORIES = {
    Category::Deps, Category::Build, Category::Cache, Category::Global, Category::Installer};

struct AgePreset {
    std::uint64_t days;
    std::string_view label;
};
inline constexpr std::array<AgePreset, 4> AGE_PRESETS = {
    {{7, "1 week"}, {30, "1 month"}, {90, "3 months"}, {365, "1 year"}}};

struct SizePreset {
    std::uint64_t bytes;
    std::string_view label;
};
inline constexpr std::array<SizePreset, 3> SIZE_PRESETS = {
    {{104857600, "100 MB"}, {524288000, "500 MB"}, {1073741824, "1 GB"}}};

// The chip's value as the header and the suggestion rows show it beside the kind name.
std::string criteria_text(const FilterChip& chip);

// Same kind and same value; drive paths compare component by component.
bool filter_chips_equal(const FilterChip& a, const FilterChip& b);

// Every chip but the one at `left_out` (the edited chip), in order.
std::vector<FilterChip> chips_except(std::span<const FilterChip> chips,
                                     std::optional<std::size_t> left_out);

// Whether one of `chips` equals `chip` (filter_chips_equal).
inline bool contains_chip(std::span<const FilterChip> chips, const FilterChip& chip) {
    for (const FilterChip& other : chips) {
        if (filter_chips_equal(other, chip)) return true;
    }
    return false;
}

// Chips own their texts, so a copy is a deep one.
inline FilterChip clone_filter_chip(const FilterChip& chip) {
    return chip;
}

}  // namespace vornix

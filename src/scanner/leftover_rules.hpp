#pragma once
// The table of project leftovers and the folders a walk never enters. Constant data shared by
// every worker.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/path.hpp"
#include "scanner/scan_item.hpp"

namespace vornix {

struct LeftoverRule {
    std::string_view name;  // exact, case-sensitive; a trailing "*" makes it a prefix
    std::span<const std::string_view> markers;  // any one must hold beside the folder
    std::span<const std::string_view> inside;   // all must exist inside the folder
    std::string_view label;
    Category category;
    bool review;
};

// Tried in this order; the first rule that matches decides.
extern const std::array<LeftoverRule, 55> LEFTOVER_RULES;

extern const std::array<std::string_view, 10> SKIPPED_FOLDER_NAMES;
extern const std::array<std::string_view, 11> SKIPPED_ROOT_FOLDER_NAMES;
extern const std::array<std::string_view, 3> BUNDLE_SUFFIXES;
extern const std::array<std::string_view, 18> SKIPPED_SYSTEM_PATHS;

inline constexpr std::uint64_t MIN_LEFTOVER_BYTES = 1'048'576;
inline constexpr std::uint64_t IDLE_SUGGEST_DAYS = 30;
inline constexpr std::uint64_t CACHE_SUGGEST_DAYS = 6;
inline constexpr std::int64_t SECONDS_PER_DAY = 86'400;

// Whether `name` is the rule's name, or starts with its prefix.
bool rule_name_matches(const LeftoverRule& rule, std::string_view name);

// Whether a subfolder that matched no rule is left out of the walk: skipped names anywhere,
// Windows system folders directly in a file-system root, bundles, system paths and the home
// folder's Library (`home_library` absent when the home folder is unknown).
bool folder_never_entered(std::string_view folder, std::string_view child, std::string_view name,
                          const std::optional<Path>& home_library);

// The text after the last "."; empty when there is none or the only "." leads the name.
std::string_view name_extension(std::string_view name);

}  // namespace vornix

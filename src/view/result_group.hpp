#pragma once
// The four groups of the result list, in display order. Pure; any thread may call.

#include <array>
#include <cstdint>
#include <string_view>

#include "scanner/scan_item.hpp"

namespace vornix {

enum class ResultGroup : std::uint8_t {
    Suggested,
    CheckBeforeClearing,
    ActiveProjects,
    CachesAndInstallers
};

inline constexpr std::size_t RESULT_GROUP_COUNT = 4;

inline constexpr std::array<ResultGroup, RESULT_GROUP_COUNT> RESULT_GROUPS = {
    ResultGroup::Suggested, ResultGroup::CheckBeforeClearing, ResultGroup::ActiveProjects,
    ResultGroup::CachesAndInstallers};

// Display names, by group.
inline constexpr std::array<std::string_view, RESULT_GROUP_COUNT> GROUP_NAMES = {
    "Suggested", "Check before clearing", "Active projects", "Caches and installers"};

// Suggested wins over review; the rest split by category.
ResultGroup result_group(const ScanItem& item);

}  // namespace vornix

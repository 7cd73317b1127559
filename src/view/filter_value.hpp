#pragma once
// Reading typed text such as "2gb", "45d" or "over 1 year" as exact age and size filters.
// Pure; any thread may call.

#include <optional>
#include <string_view>
#include <vector>

#include "view/filter_chip.hpp"

namespace vornix {

// Zero, one or two chips (ByLastUsed and/or BySize). A bare number gives both, the age first,
// unless `edited_kind` is one of the two: then only that one.
std::vector<FilterChip> parse_filter_value(std::string_view text,
                                           std::optional<ChipKind> edited_kind = std::nullopt);

}  // namespace vornix

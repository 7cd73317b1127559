#pragma once
// Small text helpers of the view functions. Pure; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

// Decimal digits with a comma between each group of three from the right: 1234567 reads
// "1,234,567". Independent of the C locale.
std::string thousands(std::uint64_t value);

// "1 item" for 1, else "{} items" (digits not grouped).
std::string item_count_text(std::uint64_t count);

// A view of an optional text of the main view, for the inputs of the view functions.
inline std::optional<std::string_view> optional_view(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return std::string_view(*text);
}

}  // namespace vornix

/*
 * Builds number texts from std::to_string's digits, which carry no grouping of their own.
 */
#include "view/view_texts.hpp"

namespace vornix {

std::string thousands(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the digits left are 6 at i = 1 and 3 at i = 4, so commas precede the 2 and
        // the 5; i > 0 keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string item_count_text(std::uint64_t count) {
    if (count == 1) return "1 item";
    return std::to_string(count) + " items";
}

}  // namespace vornix

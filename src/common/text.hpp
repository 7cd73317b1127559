#pragma once
// Text is UTF-8. Bytes that come from the system (names, paths, arguments) are decoded lossily:
// every ill-formed sequence becomes U+FFFD.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vornix {

inline constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

bool is_valid_utf8(std::string_view bytes);

// Decodes bytes as UTF-8, replacing each maximal ill-formed subpart by U+FFFD.
std::string lossy_utf8(std::string_view bytes);

// Number of code points in valid UTF-8 text.
std::size_t char_count(std::string_view text);

// Pads with spaces to at least `width` code points; longer text is left whole.
std::string pad_left(std::string_view text, std::size_t width);
std::string pad_right(std::string_view text, std::size_t width);

bool is_ascii(std::string_view text);

// ASCII-only lower-casing, for file extensions (and ASCII text, which the full mapping maps the
// same way).
std::string ascii_lower(std::string_view text);
void ascii_lower_in_place(std::span<char> text);
bool ascii_iequals(std::string_view a, std::string_view b);

}  // namespace vornix

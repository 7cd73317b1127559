/*
 * Strips leading and trailing white space, ASCII and wider Unicode, from UTF-8 text. Two helpers
 * report how many bytes the white-space character at the front or back takes, and the trimming
 * loops cut that many until the answer is 0.
 */
#include "update/white_space.hpp"

#include <array>

namespace vornix {

namespace {

// The White_Space characters beyond ASCII, encoded as UTF-8.
constexpr std::array<std::string_view, 19> WIDE_WHITE_SPACE = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

bool is_ascii_white_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t white_space_at_front(std::string_view text) {
    if (text.empty()) return 0;
    if (is_ascii_white_space(text.front())) return 1;
    // No entry is a prefix of another, so the order of the table doesn't affect the result.
    for (auto w : WIDE_WHITE_SPACE)
        if (text.starts_with(w)) return w.size();
    return 0;
}

std::size_t white_space_at_back(std::string_view text) {
    if (text.empty()) return 0;
    if (is_ascii_white_space(text.back())) return 1;
    for (auto w : WIDE_WHITE_SPACE)
        if (text.ends_with(w)) return w.size();
    return 0;
}

}  // namespace

// For "\xC2\xA0 a" the front loop drops 2 bytes, then 1, and leaves "a". The result is a view into
// the caller's bytes, so it must not outlive them.
std::string_view trim_update_white_space(std::string_view text) {
    while (std::size_t n = white_space_at_front(text)) text.remove_prefix(n);
    while (std::size_t n = white_space_at_back(text)) text.remove_suffix(n);
    return text;
}

}  // namespace vornix

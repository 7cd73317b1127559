/*
 * Maps case, and trims and splits text at white space, through ICU. Case mapping goes through
 * UTF-16 and back and may change the length of the text. Trimming and splitting walk the UTF-8
 * bytes one code point at a time and return views into the caller's text, which must outlive them.
 * Lengths and offsets are handed to ICU as 32-bit integers, so a text must fit in that range.
 */
#include "common/unicode_text.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "common/text.hpp"

namespace vornix {

namespace {

// The code point that starts at `i`, moving `i` past it; ill-formed bytes read as U+FFFD.
char32_t next_code_point(std::string_view text, std::size_t& i) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    auto at = static_cast<std::int32_t>(i);
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    i = static_cast<std::size_t>(at);
    // U8_NEXT gives a negative value for ill-formed input but still moves forward, so the callers'
    // loops end.
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

// The code point that ends just before `end`, moving `end` to its start.
char32_t previous_code_point(std::string_view text, std::size_t& end) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    auto at = static_cast<std::int32_t>(end);
    UChar32 c = 0;
    U8_PREV(bytes, 0, at, c);
    end = static_cast<std::size_t>(at);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

}  // namespace

std::string unicode_lower(std::string_view text) {
    // ASCII maps to ASCII under the full mapping too, and most names are plain ASCII.
    if (is_ascii(text)) return ascii_lower(text);
    std::string out;
    icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(out);
    return out;
}

std::string unicode_upper(std::string_view text) {
    std::string out;
    // The root locale keeps the result independent of the user's language: "i" becomes "I" even
    // under Turkish settings.
    icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
        .toUpper(icu::Locale::getRoot())
        .toUTF8String(out);
    return out;
}

bool is_white_space(char32_t code_point) {
    return u_isUWhiteSpace(static_cast<UChar32>(code_point)) != 0;
}

std::string_view trim_white_space(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        // Decoding moves a copy, so `begin` stays on the first character that is not white space
        // instead of passing it.
        std::size_t next = begin;
        if (!is_white_space(next_code_point(text, next))) break;
        begin = next;
    }
    std::size_t end = text.size();
    // When the text is all white space, `begin` has already reached the end, so this loop does not
    // run and the result is empty.
    while (end > begin) {
        std::size_t start = end;
        if (!is_white_space(previous_code_point(text, start))) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string_view> split_white_space(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t piece_start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t at = i;
        if (is_white_space(next_code_point(text, i))) {
            // In "a", space, space, "b", the first space closes "a" and moves `piece_start` to 2.
            // The second space starts at 2 as well, so no empty piece is added.
            if (at > piece_start) pieces.push_back(text.substr(piece_start, at - piece_start));
            piece_start = i;
        }
    }
    if (text.size() > piece_start) pieces.push_back(text.substr(piece_start));
    return pieces;
}

}  // namespace vornix

#pragma once
// Unicode-aware text helpers for search and headings: full case mappings and White_Space from
// ICU, language-neutral (root locale). Pure functions; any thread may call them.

#include <string>
#include <string_view>
#include <vector>

namespace vornix {

// Full lower-case mapping of UTF-8 text ("İ" becomes "i̇", a final "Σ" becomes "ς"). Invalid
// sequences come out as U+FFFD.
std::string unicode_lower(std::string_view text);

// Full upper-case mapping ("straße" becomes "STRASSE").
std::string unicode_upper(std::string_view text);

bool is_white_space(char32_t code_point);

// `text` without the Unicode white space at either end.
std::string_view trim_white_space(std::string_view text);

// The pieces of `text` between runs of Unicode white space; never an empty piece.
std::vector<std::string_view> split_white_space(std::string_view text);

}  // namespace vornix

#pragma once
// Reading the program's own JSON files with the rules the library does not enforce by itself:
// valid UTF-8 throughout, nothing but white space after the value, no repeated key in the
// objects that hold records. Pure functions; any thread may call.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vornix {

// Deepest nesting of arrays and objects accepted: far beyond the program's own files, and
// small enough that a hostile file cannot make the reader build a tower of values.
inline constexpr std::size_t MAX_JSON_DEPTH = 256;

// Parses `text` as one JSON value. Absent when the text is not valid UTF-8 or not one JSON
// value, when it nests deeper than MAX_JSON_DEPTH, or when an object nested at most
// `checked_depth` levels deep (0: the top-level value) repeats a key. Deeper objects belong to
// skipped values and may repeat keys.
std::optional<nlohmann::json> parse_strict_json(std::string_view text, int checked_depth);

// A JSON integer from 0 to 2^64-1 written without fraction or exponent.
std::optional<std::uint64_t> json_unsigned(const nlohmann::json& value);

}  // namespace vornix

#pragma once
// Reading the program's own JSON files with the rules the library does not enforce by itself:
// valid UTF-8 throughout, nothing but white space after the value, no repeated key in the
// objects that hold records. Pure functions; any thread may call.

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vornix {

// Parses `text` as one JSON value. Absent when the text is not valid UTF-8 or not one JSON
// value, or when an object nested at most `checked_depth` levels deep (0: the top-level value)
// repeats a key. Deeper objects belong to skipped values and may repeat keys.
std::optional<nlohmann::json> parse_strict_json(std::string_view text, int checked_depth);

// A JSON integer from 0 to 2^64-1 written without fraction or exponent.
std::optional<std::uint64_t> json_unsigned(const nlohmann::json& value);

}  // namespace vornix

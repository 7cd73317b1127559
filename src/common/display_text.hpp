#pragma once
// The short texts under which sizes, idle ages and paths are shown everywhere, so that the same
// find reads the same in the window, the settings page and the headless modes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

// "{} B" below 1024, else "{:.2} {}" in KB, MB, GB or TB (never a larger unit), always with a
// decimal point whatever the locale. Any thread.
std::string format_size(std::uint64_t bytes);

// Empty when the age is unknown; "used today", "used yesterday", "idle {} days|months|years".
std::string idle_text(std::optional<std::uint64_t> idle_days);

// The path as text, with the home folder shown as "~".
std::string display_path(const std::optional<std::string>& home, std::string_view path);

}  // namespace vornix

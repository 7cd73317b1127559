#pragma once
// Trimming of Unicode white space around UTF-8 text, for signature files and command errors.

#include <string_view>

namespace vornix {

std::string_view trim_update_white_space(std::string_view text);

}  // namespace vornix

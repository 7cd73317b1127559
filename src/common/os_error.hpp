#pragma once

#include <string>

namespace vornix {

// "{description} (os error {number})", the form every system failure is shown in.
std::string os_error_text(int error_number);

// os_error_text of the current errno.
std::string last_os_error_text();

}  // namespace vornix

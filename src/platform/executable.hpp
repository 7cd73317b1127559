#pragma once

#include "common/path.hpp"
#include "common/result.hpp"

namespace vornix {

// The absolute path of the running executable, with links resolved.
Result<Path> running_executable_path();

}  // namespace vornix

#pragma once
// Running a program that shares this program's standard output and error, for tools whose output
// is not read. Safe to call from any thread.

#include <optional>
#include <string>
#include <vector>

#include "common/result.hpp"

namespace vornix {

// Runs `program` (an absolute path, or a name looked up through PATH) with `arguments` and an
// empty standard input, and waits for it. The exit code, absent when a signal ended it; fails
// only when it cannot be started.
Result<std::optional<int>> run_attached(const std::string& program,
                                        const std::vector<std::string>& arguments);

}  // namespace vornix

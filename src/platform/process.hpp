#pragma once
// Starting other programs. A bare program name is looked up through PATH. Safe to call from
// any thread.

#include <optional>
#include <string>
#include <vector>

#include "common/result.hpp"

namespace vornix {

struct ProcessOutput {
    std::optional<int> exit_code;  // absent when the process was ended by a signal
    std::string standard_output;
    std::string standard_error;

    bool success() const { return exit_code == 0; }
};

// A program (an absolute path, or a bare name looked up through PATH) and its arguments.
struct Command {
    std::string program;
    std::vector<std::string> arguments;
};

// Runs `program` with `arguments` to its end, with an empty standard input and both output
// streams captured. Fails only when the program cannot be started.
Result<ProcessOutput> run_process(const std::string& program,
                                  const std::vector<std::string>& arguments);

// Runs `program` with an empty standard input, sharing this program's standard output and error,
// and waits for it: for tools whose output is not read. The exit code, absent when a signal
// ended it; fails only when the program cannot be started.
Result<std::optional<int>> run_attached(const std::string& program,
                                        const std::vector<std::string>& arguments);

// Starts `program` without waiting for it, in a session of its own; it inherits this program's
// standard input, output and error.
Status spawn_detached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace vornix

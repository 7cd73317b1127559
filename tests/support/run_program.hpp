#pragma once
// Runs the built vornix binary inside a sandbox folder. The helper refuses any command line
// that could scan or clear outside the sandbox: a scan or an auto-clean without folders (every
// drive), or a folder outside it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_tree.hpp"

namespace vornix::test {

struct ProgramRun {
    int exit_code = -1;  // -1 when ended by a signal
    std::string out;
    std::string err;
};

// Runs `program` with `args` in `cwd`, with the environment changed by `env` (a value of
// std::nullopt removes the variable).
ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd,
                       const std::map<std::string, std::optional<std::string>>& env = {});

// Runs vornix in the sandbox with HOME pointed inside it (unless `env` names another HOME
// inside it too). "--auto-clean" is refused unless the settings file under that HOME lists
// folders, all inside the sandbox.
ProgramRun run_vornix(const TempDir& sandbox, const std::vector<std::string>& args,
                      std::map<std::string, std::optional<std::string>> env = {});

}  // namespace vornix::test

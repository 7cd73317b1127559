#pragma once
// The per-user launch agent that starts `vornix --auto-clean` daily and at load. Each operation
// runs to its end on the calling thread (the window's job threads wrap them) and touches only
// the agent file and `launchctl`, which is found through PATH.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/path.hpp"
#include "common/result.hpp"
#include "platform/process.hpp"

namespace vornix {

inline constexpr std::string_view LAUNCH_AGENT_LABEL = "com.vornix.autoclean";
inline constexpr std::string_view DAILY_RUN_TIME = "12:00";
inline constexpr std::string_view LAUNCHCTL = "launchctl";

struct DailyTime {
    std::uint64_t hour = 0;
    std::uint64_t minute = 0;
};

// The hour and minute of DAILY_RUN_TIME (a part that is empty or not a number counts as 0).
DailyTime parse_daily_time(std::string_view text);

// The property list for `executable` (raw bytes; decoded lossily and escaped here).
std::string launch_agent_text(std::string_view executable);

// home/Library/LaunchAgents/com.vornix.autoclean.plist, or the error "no home folder".
Result<Path> launch_agent_path();

// Runs `command` to its end. Exit status 0 is success; any other end gives the trimmed
// standard error, or when that is empty the trimmed standard output.
Status run_command_checked(const Command& command);

// Writes the agent file for the running executable and (re)loads it.
Status install_launch_agent();

// The on/off job's body: the new state (`on`) on success, or the error text.
Result<bool> set_launch_agent_enabled(bool on);

// The start-up check's body: installs the agent when `enabled` and it is missing; whether it
// is installed afterwards.
bool sync_launch_agent(bool enabled);

}  // namespace vornix

/*
 * Installs, removes and checks the launchd agent of the current user. Installing builds the
 * property list for the running executable, makes the folder, unloads the old agent, writes the
 * file and loads it; switching off unloads the agent and deletes the file. Whether the agent
 * counts as installed depends on the file alone, as launchctl is never asked. Failures travel back
 * as error text, except in the start-up check, which reduces them to false.
 */
#include "schedule/launch_agent.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "common/os_error.hpp"
#include "common/text.hpp"
#include "common/unicode_text.hpp"
#include "platform/executable.hpp"
#include "platform/file_io.hpp"
#include "platform/home.hpp"
#include "platform/process.hpp"
#include "store/app_folder.hpp"

namespace vornix {

namespace {

constexpr std::string_view NO_HOME_FOLDER = "no home folder";

// The whole part must be digits: a sign, a space, a trailing character or an overflow gives 0.
// "08" gives 8, and "00" is stripped to nothing and gives 0 through the empty test. The range is
// not checked, so "99" stays 99.
std::uint64_t parse_time_part(std::string_view part) {
    while (part.starts_with('0')) part.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return 0;
    return value;
}

// The search resumes behind the inserted text, so the "&" of a fresh "&amp;" is not replaced
// again. `from` must not be empty, as an empty text is found at every position and the loop would
// not end.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool status_readable(const Path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

DailyTime parse_daily_time(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return {parse_time_part(text), 0};
    // Splits at the first colon only: "12:00" gives 12 and 0, while "12:30:15" leaves "30:15" as
    // the minute, which counts as 0.
    return {parse_time_part(text.substr(0, colon)), parse_time_part(text.substr(colon + 1))};
}

std::string launch_agent_text(std::string_view executable) {
    // The ampersand goes first: "a<b&c" becomes "a<b&amp;c", then "a&lt;b&amp;c". The other order
    // would turn "&lt;" into "&amp;lt;".
    const std::string path =
        replace_all(replace_all(lossy_utf8(executable), "&", "&amp;"), "<", "&lt;");
    const DailyTime time = parse_daily_time(DAILY_RUN_TIME);
    std::string text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text +=
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
    text += "<plist version=\"1.0\">\n";
    text += "<dict>\n";
    text += "  <key>Label</key><string>";
    text += LAUNCH_AGENT_LABEL;
    text += "</string>\n";
    text += "  <key>ProgramArguments</key><array><string>";
    text += path;
    text += "</string><string>--auto-clean</string></array>\n";
    text += "  <key>StartCalendarInterval</key><dict><key>Hour</key><integer>";
    text += std::to_string(time.hour);
    text += "</integer><key>Minute</key><integer>";
    text += std::to_string(time.minute);
    text += "</integer></dict>\n";
    text += "  <key>RunAtLoad</key><true/>\n";
    text += "  <key>ProcessType</key><string>Background</string>\n";
    text += "  <key>LowPriorityIO</key><true/>\n";
    text += "  <key>Nice</key><integer>10</integer>\n";
    text += "</dict>\n";
    text += "</plist>\n";
    return text;
}

Result<Path> launch_agent_path() {
    const std::optional<Path> home = home_folder();
    if (!home) return Error{std::string(NO_HOME_FOLDER)};
    return join_path(join_path(join_path(*home, "Library"), "LaunchAgents"),
                     std::string(LAUNCH_AGENT_LABEL) + ".plist");
}

Status run_command_checked(const Command& command) {
    const Result<ProcessOutput> output = run_process(command.program, command.arguments);
    if (!output) return Error{output.error()};
    if (output->success()) return {};
    const std::string error = lossy_utf8(output->standard_error);
    const std::string_view trimmed = trim_white_space(error);
    if (!trimmed.empty()) return Error{std::string(trimmed)};
    const std::string out = lossy_utf8(output->standard_output);
    // When the command printed nothing at all, the error's text is empty.
    return Error{std::string(trim_white_space(out))};
}

Status install_launch_agent() {
    const Result<Path> executable = running_executable_path();
    if (!executable) return Error{executable.error()};
    // The text and the path are settled before anything is changed, so a failure up to here leaves
    // an installed agent as it was.
    const std::string text = launch_agent_text(*executable);
    const Result<Path> path = launch_agent_path();
    if (!path) return Error{path.error()};
    const auto slash = path->rfind('/');
    if (const Status made = make_folders(path->substr(0, slash)); !made) return made;
    // Fails when the agent is not loaded, which is expected.
    (void)run_command_checked({std::string(LAUNCHCTL), {"unload", *path}});
    if (const Status written = write_whole_file(*path, text); !written) return written;
    // launchd keeps what it read at the last load, so new text takes effect only through this one.
    // The -w also lifts the disabled mark that switching off leaves behind.
    return run_command_checked({std::string(LAUNCHCTL), {"load", "-w", *path}});
}

Result<bool> set_launch_agent_enabled(bool on) {
    if (on) {
        const Status installed = install_launch_agent();
        if (!installed) return Error{installed.error()};
        return true;
    }
    const Result<Path> path = launch_agent_path();
    if (!path) return Error{path.error()};
    // Without a file the agent is already off, so switching off twice succeeds and launchctl is
    // not run.
    if (!status_readable(*path)) return false;
    (void)run_command_checked({std::string(LAUNCHCTL), {"unload", "-w", *path}});
    // Deleted only after the unload, which needs the file to know which agent is meant. An unload
    // that fails does not keep the file.
    if (::unlink(path->c_str()) != 0) return Error{last_os_error_text()};
    return false;
}

bool sync_launch_agent(bool enabled) {
    const Result<Path> path = launch_agent_path();
    const bool installed = path && status_readable(*path);
    // An agent already present is left alone even when `enabled` is false, and its text is not
    // compared.
    if (installed || !enabled) return installed;
    return install_launch_agent().ok();
}

}  // namespace vornix

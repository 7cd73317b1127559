/*
 * Checks how a daily launchd job is described, installed, removed and kept in step with a switch.
 * The first tests cover the pure parts: reading a time of day, building the plist text, finding
 * its path and turning a command's outcome into a status. The fixture tests then run the install
 * and removal code against a scratch home and a fake launchctl found through PATH. They compare
 * the plist on disk and the log of launchctl calls, so both the effect and the order of the calls
 * are pinned.
 */
#include "schedule/launch_agent.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/executable.hpp"
#include "support/home_sandbox.hpp"

namespace vornix {
namespace {

using test::exists_no_follow;
using test::HomeSandbox;
using test::read_text;
using test::write_text;

TEST(DailyTime, ReadsHourAndMinute) {
    struct Case {
        std::string_view text;
        std::uint64_t hour, minute;
    };
    // Parsing has no failure result: a part that is not a plain number reads as 0 and leaves the
    // other part alone. So "ab:1" is 0 and 1, "9" has no minute and gives 0, and the hour too
    // large for 64 bits gives 0 while "0030" still reads as 30. Signs are refused too, as "+1:-2"
    // shows.
    const Case cases[] = {
        {"12:00", 12, 0}, {"07:05", 7, 5}, {"00:00", 0, 0}, {"ab:1", 0, 1},
        {"9", 9, 0},      {"1:2:3", 1, 0}, {"+1:-2", 0, 0}, {"99999999999999999999:0030", 0, 30},
    };
    for (const Case& c : cases) {
        const DailyTime time = parse_daily_time(c.text);
        EXPECT_EQ(time.hour, c.hour) << c.text;
        EXPECT_EQ(time.minute, c.minute) << c.text;
    }
    // Ties the constant to the hour 12 that agent_text_for writes out as a literal.
    EXPECT_EQ(parse_daily_time(DAILY_RUN_TIME).hour, 12u);
}

// Pastes program_path in as it stands, so a caller must pass it already escaped. That keeps the
// expected text independent of the escaping under test.
std::string agent_text_for(std::string_view program_path) {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n"
               "<dict>\n"
               "  <key>Label</key><string>com.vornix.autoclean</string>\n"
               "  <key>ProgramArguments</key><array><string>") +
           std::string(program_path) +
           "</string><string>--auto-clean</string></array>\n"
           "  <key>StartCalendarInterval</key><dict><key>Hour</key><integer>12</integer>"
           "<key>Minute</key><integer>0</integer></dict>\n"
           "  <key>RunAtLoad</key><true/>\n"
           "  <key>ProcessType</key><string>Background</string>\n"
           "  <key>LowPriorityIO</key><true/>\n"
           "  <key>Nice</key><integer>10</integer>\n"
           "</dict>\n"
           "</plist>\n";
}

TEST(LaunchAgentText, ExactTextAndEscaping) {
    EXPECT_EQ(launch_agent_text("/Applications/Vornix.app/Contents/MacOS/vornix"),
              agent_text_for("/Applications/Vornix.app/Contents/MacOS/vornix"));
    // Only the ampersand and the less-than sign are escaped; the greater-than sign and both quotes
    // are legal in XML element text and stay as they are.
    EXPECT_EQ(launch_agent_text("/a&b<c>d\"e'f"), agent_text_for("/a&amp;b&lt;c>d\"e'f"));
    // A path that already looks escaped is escaped again, so that an XML reader gets back the
    // literal characters "&lt;" and not "<".
    EXPECT_EQ(launch_agent_text("/x&lt;"), agent_text_for("/x&amp;lt;"));
    // The byte FF can't occur in UTF-8, which the plist declares as its encoding, so it becomes
    // the replacement character U+FFFD, bytes EF BF BD.
    EXPECT_EQ(launch_agent_text("/bad\xFF<"), agent_text_for("/bad\xEF\xBF\xBD&lt;"));
}

TEST(LaunchAgentPath, InTheUsersLaunchAgents) {
    HomeSandbox sandbox;
    const Result<Path> path = launch_agent_path();
    ASSERT_TRUE(path.ok());
    EXPECT_EQ(*path, sandbox.home() + "/Library/LaunchAgents/com.vornix.autoclean.plist");
}

TEST(RunCommandChecked, ReportsStandardErrorThenStandardOutput) {
    struct Case {
        std::string script;
        std::optional<std::string> error;  // absent: success
    };
    // The message is standard error with the white space at both ends removed: "  \n boom \t\n"
    // gives "boom" even though "out" was also printed. Standard output is used only when standard
    // error is blank, and if both are blank the command still fails, with an empty message.
    const Case cases[] = {
        {"echo ignored; echo ignored >&2; exit 0", std::nullopt},
        {"echo out; printf '  \\n boom \\t\\n' >&2; exit 3", "boom"},
        {"printf ' \\n only out \\n'; exit 1", "only out"},
        {"printf ' \\n'; printf '\\t' >&2; exit 1", ""},
        {"printf 'bad \\377\\n' >&2; exit 1", "bad \xEF\xBF\xBD"},
        {"echo dying >&2; kill -9 $$", "dying"},
    };
    for (const Case& c : cases) {
        // In the last script $$ is the shell's own process id, so the shell dies by a signal
        // instead of exiting with a code. That must count as a failure too.
        const Status status = run_command_checked({"sh", {"-c", c.script}});
        EXPECT_EQ(status.ok(), !c.error.has_value()) << c.script;
        if (c.error && !status.ok()) {
            EXPECT_EQ(status.error(), *c.error) << c.script;
        }
    }
    // A program that can't be started has no output to quote, so the system's error text takes its
    // place.
    const Status missing = run_command_checked({"vornix-no-such-program", {}});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "No such file or directory (os error 2)");
}

// A stand-in launchctl first on PATH: it records each call's arguments and answers "unload"
// and "load" as the test says (a shell snippet each).
class LaunchAgentJobs : public ::testing::Test {
  protected:
    // Saves the old PATH before changing it. The old folders stay behind the fake one, so sh and
    // other tools are still found.
    void SetUp() override {
        if (const char* old = std::getenv("PATH")) old_path_ = old;
        test::mkdirp(bin());
        answer("exit 0", "exit 0");
        ::setenv("PATH", (bin() + ":" + old_path_.value_or("/usr/bin:/bin")).c_str(), 1);
    }
    void TearDown() override {
        if (old_path_) {
            ::setenv("PATH", old_path_->c_str(), 1);
        } else {
            ::unsetenv("PATH");
        }
    }

    // Writes the whole script anew, so a test may call this again to change the answers midway.
    // The log line comes before the case statement, so a call is recorded even when its snippet
    // fails. "$*" joins the arguments with spaces, giving one line per call.
    void answer(const std::string& unload, const std::string& load) {
        const std::string script = bin() + "/launchctl";
        write_text(script, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + log() +
                               "'\ncase \"$1\" in\n  unload) " + unload + " ;;\n  load) " + load +
                               " ;;\nesac\nexit 0\n");
        ::chmod(script.c_str(), 0755);
    }

    std::string bin() const { return sandbox.dir / "bin"; }
    std::string log() const { return sandbox.dir / "launchctl.log"; }
    std::string agent() const {
        return sandbox.home() + "/Library/LaunchAgents/com.vornix.autoclean.plist";
    }
    // The installed job has to start the program that installed it, which here is the test binary
    // itself.
    static std::string expected_text() { return launch_agent_text(*running_executable_path()); }

    // Built before SetUp and destroyed after TearDown, so its folders exist for as long as PATH
    // points into them.
    HomeSandbox sandbox;

  private:
    // Empty when PATH was unset, which TearDown must tell apart from a PATH set to an empty
    // string.
    std::optional<std::string> old_path_;
};

TEST_F(LaunchAgentJobs, SwitchingOnWhenNeverInstalled) {
    // Unloading a job that was never loaded fails; the install has to go on to the load
    // regardless.
    answer("echo 'Could not find specified service' >&2; exit 1", "exit 0");
    const Result<bool> result = set_launch_agent_enabled(true);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_TRUE(*result);
    EXPECT_EQ(read_text(agent()), expected_text());
    EXPECT_EQ(read_text(log()), "unload " + agent() + "\nload -w " + agent() + "\n");
}

TEST_F(LaunchAgentJobs, SwitchingOnAgainRewritesAndReloads) {
    write_text(agent(), "old text that is longer than nothing");
    ASSERT_TRUE(install_launch_agent().ok());
    EXPECT_EQ(read_text(agent()), expected_text());
    EXPECT_EQ(read_text(log()), "unload " + agent() + "\nload -w " + agent() + "\n");
}

TEST_F(LaunchAgentJobs, FailedLoadReportsWhatLaunchctlSaid) {
    // The message is what launchctl wrote, trimmed; the exit code 5 is not added to it.
    answer("exit 0", "echo ' Load failed: 5: Input/output error ' >&2; exit 5");
    const Result<bool> result = set_launch_agent_enabled(true);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "Load failed: 5: Input/output error");
}

// PATH is narrowed to a folder that was never made, so neither the fake launchctl nor a real one
// can be found.
TEST_F(LaunchAgentJobs, MissingLaunchctlReportsTheSystemError) {
    ::setenv("PATH", (sandbox.dir / "empty").c_str(), 1);
    const Status status = install_launch_agent();
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error(), "No such file or directory (os error 2)");
}

TEST_F(LaunchAgentJobs, FolderThatCannotBeCreatedStopsTheInstall) {
    // A regular file named Library makes creating the folder below it fail. The missing log then
    // proves that launchctl was not called for a plist that couldn't be written.
    write_text(sandbox.home() + "/Library", "a file where the folder should be");
    const Status status = install_launch_agent();
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error(), "Not a directory (os error 20)");
    EXPECT_FALSE(exists_no_follow(log()));
}

TEST_F(LaunchAgentJobs, SwitchingOffWithoutAgentRunsNothing) {
    const Result<bool> result = set_launch_agent_enabled(false);
    ASSERT_TRUE(result.ok());
    // The value is the state after the switch, so false here means "off" and not a failure; ok()
    // reports that.
    EXPECT_FALSE(*result);
    EXPECT_FALSE(exists_no_follow(log()));
}

TEST_F(LaunchAgentJobs, SwitchingOffDeletesTheFileEvenWhenUnloadFails) {
    // A job that isn't loaded can't be unloaded, yet the plist must still go, or launchd would
    // pick it up at the next login.
    answer("echo 'not loaded' >&2; exit 1", "exit 0");
    write_text(agent(), expected_text());
    const Result<bool> result = set_launch_agent_enabled(false);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_FALSE(*result);
    EXPECT_FALSE(exists_no_follow(agent()));
    EXPECT_EQ(read_text(log()), "unload -w " + agent() + "\n");
}

TEST_F(LaunchAgentJobs, StartUpCheck) {
    // Off and missing: nothing is installed.
    EXPECT_FALSE(sync_launch_agent(false));
    EXPECT_FALSE(exists_no_follow(agent()));
    EXPECT_FALSE(exists_no_follow(log()));

    // On and missing, but loading fails: reported as not installed.
    answer("exit 1", "echo nope >&2; exit 1");
    // The plist may be left behind after a failed load, and the next check would take it as
    // installed, so it is removed before the next step.
    EXPECT_FALSE(sync_launch_agent(true));

    // On and missing: installed.
    ::unlink(agent().c_str());
    answer("exit 1", "exit 0");
    EXPECT_TRUE(sync_launch_agent(true));
    EXPECT_EQ(read_text(agent()), expected_text());

    // Present: left alone, whatever the switch says.
    write_text(agent(), "hand-made");
    ::unlink(log().c_str());
    // True means that the plist is there, even with the switch off. The log was deleted just
    // before, so its absence shows that neither call ran launchctl.
    EXPECT_TRUE(sync_launch_agent(false));
    EXPECT_TRUE(sync_launch_agent(true));
    EXPECT_EQ(read_text(agent()), "hand-made");
    EXPECT_FALSE(exists_no_follow(log()));
}

}  // namespace
}  // namespace vornix

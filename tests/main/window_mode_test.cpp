// Window mode where no window can open, end to end through the real executable: whatever kept
// the platform from starting, the user gets two plain lines and status 1, never Qt's abort.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "support/run_program.hpp"
#include "support/temp_tree.hpp"

#include "no_display_message.hpp"

namespace vornix {
namespace {

using namespace vornix::test;

// Whether an X server listens for display `number`, on its abstract socket or its socket file
// (the two places a client tries for a local display).
bool x_server_listens(int number) {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    for (const bool abstract : {true, false}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t skip = abstract ? 1 : 0;
        std::memcpy(address.sun_path + skip, path.data(), path.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + skip + path.size());
        const bool answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
        ::close(fd);
        if (answered) return true;
    }
    return false;
}

struct NoWindowCase {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::optional<std::string>> env;
};

// A local display number no X server answers; test machines often run one on :99.
std::string silent_display() {
    for (int number = 99; number < 200; ++number) {
        if (!x_server_listens(number)) return ":" + std::to_string(number);
    }
    throw std::runtime_error("every display from :99 to :199 answers");
}

TEST(WindowMode, WithoutAPlatformThatStartsSaysSoAndEndsWithStatusOne) {
    TempDir sandbox;
    mkdirp(sandbox / "home");
    mkdirp(sandbox / "code");
    const std::map<std::string, std::optional<std::string>> headless = {
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"QT_QPA_PLATFORM", std::nullopt}};
    auto with = [&](std::map<std::string, std::optional<std::string>> changes) {
        std::map<std::string, std::optional<std::string>> env = headless;
        for (auto& [key, value] : changes) env[key] = value;
        return env;
    };
    const std::vector<NoWindowCase> cases = {
        {"no display at all", {}, headless},
        {"--help, which opens the window", {"--help"}, headless},
        {"a folder to scan", {sandbox / "code"}, headless},
        {"a display nothing answers", {}, with({{"DISPLAY", silent_display()}})},
        {"the X platform named without a display", {}, with({{"QT_QPA_PLATFORM", "xcb"}})},
    };
    for (const NoWindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = run_vornix(sandbox, c.args, c.env);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, NO_DISPLAY_MESSAGE);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace vornix

/*
 * Checks http_get against a loopback server: bodies up to the limit, error statuses, the size and
 * time limits, and addresses it must refuse. The opening of the message tells two failures apart:
 * "Couldn't check for updates (" when no usable response came, and "The download failed (" when
 * reading the body went wrong.
 */
#include "update/http_get.hpp"

#include <gtest/gtest.h>

#include "loopback_server.hpp"

namespace vornix {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::Reply;

TEST(HttpGet, ReturnsTheBodyUpToItsLimit) {
    LoopbackServer server;
    const std::string body(100000, 'x');
    server.route("/announced", Reply{.body = body});
    server.route("/streamed", Reply{.body = body, .announce_length = false});
    // The same body comes with and without a Content-Length. A limit equal to its size must let it
    // through.
    for (const char* target : {"/announced", "/streamed"}) {
        const auto exact = http_get(server.url(target), body.size());
        ASSERT_TRUE(exact.ok()) << target << ": " << exact.error();
        EXPECT_EQ(*exact, body);
    }
    // No route is set for this target, so the server answers 404. Its 8-byte body would fit the
    // limit of 10, so the failure comes from the status.
    const auto empty = http_get(server.url("/empty-404"), 10);
    ASSERT_FALSE(empty.ok());
    EXPECT_TRUE(empty.error().starts_with("Couldn't check for updates (")) << empty.error();
}

TEST(HttpGet, AnErrorStatusIsAFailedRequest) {
    LoopbackServer server;
    // Setting the route again replaces the reply. 401 and 407 arrive without a challenge header
    // and must still end as ordinary failures that name the status.
    for (const int status : {400, 401, 407, 500}) {
        server.route("/status", Reply{.status = status, .body = "error page"});
        const auto result = http_get(server.url("/status"), 100);
        ASSERT_FALSE(result.ok()) << status << ": " << *result;
        EXPECT_TRUE(result.error().starts_with("Couldn't check for updates (")) << result.error();
        EXPECT_NE(result.error().find(std::to_string(status)), std::string::npos) << result.error();
    }
}

TEST(HttpGet, StopsReadingABodyLongerThanItsLimit) {
    LoopbackServer server;
    // Far more than the limit, so that a reader that kept going would be caught by the server
    // still sending.
    const std::string body(4 << 20, 'x');
    server.route("/announced", Reply{.body = body});
    server.route("/streamed", Reply{.body = body, .announce_length = false});

    const auto announced = http_get(server.url("/announced"), 1000);
    ASSERT_FALSE(announced.ok());
    EXPECT_TRUE(announced.error().starts_with("The download failed (")) << announced.error();

    // Without an announced length the excess shows only while reading, and the message must name
    // the limit.
    const auto streamed = http_get(server.url("/streamed"), 1000);
    ASSERT_FALSE(streamed.ok());
    EXPECT_EQ(streamed.error(), "The download failed (the response is longer than 1000 bytes).");
}

TEST(HttpGet, OneTimeLimitCoversTheResponseAndItsBody) {
    LoopbackServer server;
    server.route("/silent", Reply{.stall = Reply::Stall::BeforeHeaders});
    server.route("/slow-body", Reply{.body = "never sent", .stall = Reply::Stall::AfterHeaders});

    const auto silent = http_get(server.url("/silent"), 100, 300ms);
    ASSERT_FALSE(silent.ok());
    EXPECT_TRUE(silent.error().starts_with("Couldn't check for updates (")) << silent.error();

    // The server handles one connection at a time, so this request is answered only once the
    // timed-out one above has been closed. Here the headers announce 10 bytes that do not follow,
    // which makes it a failed download.
    const auto slow = http_get(server.url("/slow-body"), 100, 300ms);
    ASSERT_FALSE(slow.ok());
    EXPECT_TRUE(slow.error().starts_with("The download failed (")) << slow.error();
}

TEST(HttpGet, RefusesAddressesItCannotUse) {
    // An empty text, a text without a scheme, and a well-formed address whose scheme is not HTTP.
    for (const char* address : {"", "not an address", "file:///etc/hostname"}) {
        const auto result = http_get(address, 100);
        ASSERT_FALSE(result.ok()) << address;
        EXPECT_TRUE(result.error().starts_with("Couldn't check for updates (")) << result.error();
    }
}

}  // namespace
}  // namespace vornix

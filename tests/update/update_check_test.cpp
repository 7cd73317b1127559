/*
 * Tests the update check, from hexadecimal text and version numbers up to whole checks of signed
 * descriptions. The UpdateCheck fixture joins a loopback server to a fresh key: publish() serves a
 * description and its ".sig" file, and check() runs check_for_update on them with the key's public
 * half. Three outcomes are kept apart: an offer, a success without an offer, and an error, which
 * is a failed request, NOT_SIGNED or DAMAGED. The last test goes through the production source,
 * with the address taken from the environment.
 */
#include "update/update_check.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "loopback_server.hpp"
#include "signing.hpp"
#include "support/scoped_env.hpp"
#include "update/build_options.hpp"

namespace vornix {
namespace {

using test::LoopbackServer;
using test::Reply;
using test::SigningKey;

// Compared as whole texts, so new wording in the update check has to be repeated here.
constexpr const char* NOT_SIGNED =
    "The update information isn't signed by Vornix, so it was ignored.";
constexpr const char* DAMAGED = "The update information is damaged.";

TEST(DecodeHex, ReadsPairsOfDigitsInEitherCase) {
    EXPECT_EQ(decode_hex(""), std::vector<std::uint8_t>{});
    EXPECT_EQ(decode_hex("00ff7Aa0"), (std::vector<std::uint8_t>{0x00, 0xff, 0x7a, 0xa0}));
    // The last entry is one accented letter of two bytes: its length is even, so it has to fail on
    // the digits themselves.
    for (const char* bad : {"0", "abc", "0g", "g0", " 00", "0x00", "\xC3\xA9"}) {
        EXPECT_EQ(decode_hex(bad), std::nullopt) << bad;
    }
}

TEST(ParseVersion, ComparesNumbersAndDropsSuffixes) {
    struct Case {
        const char* text;
        std::vector<std::uint64_t> numbers;
    };
    // The text ends at the first "-" or "+", so the dot in "+build.7" adds no number. Between
    // dots, a part that is empty, holds something other than digits or exceeds 64 bits counts as
    // 0: the largest 64-bit value is kept, and one more gives 0.
    const Case cases[] = {
        {"1.4.0", {1, 4, 0}},
        {"1.2.0-beta", {1, 2, 0}},
        {"1.2+build.7", {1, 2}},
        {"v1.2", {0, 2}},
        {"", {0}},
        {"1..2", {1, 0, 2}},
        {"1. 2", {1, 0}},
        {"18446744073709551615.18446744073709551616", {18446744073709551615u, 0}},
        {"0.1.10", {0, 1, 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_version(c.text), c.numbers) << c.text;

    EXPECT_TRUE(is_newer_version("0.1.2.1", "0.1.2"));
    EXPECT_TRUE(is_newer_version("0.1.10", "0.1.2"));
    EXPECT_FALSE(is_newer_version("0.1.2.0", "0.1.2"));
    EXPECT_FALSE(is_newer_version("0.1.2-beta", "0.1.2"));
    EXPECT_FALSE(is_newer_version("0.1.1.9", "0.1.2"));
}

// A description served with its signature file from a loopback server, checked against the
// test's own key as if the running version were 0.1.2.
class UpdateCheck : public ::testing::Test {
  protected:
    void publish(const std::string& description, const std::string& signature_file,
                 const std::string& target = "/update.json") {
        server.route(target, Reply{.body = description});
        server.route(target + ".sig", Reply{.body = signature_file});
    }
    void publish_signed(const std::string& description) {
        // The signature covers the exact bytes of the description. The line end belongs to the
        // signature file and must be tolerated.
        publish(description, key.sign(description) + "\n");
    }
    Result<std::optional<UpdateInfo>> check(const std::string& target = "/update.json") {
        return check_for_update({server.url(target), key.public_key_hex(), "0.1.2"});
    }

    // GoogleTest builds a new fixture for each test, so the request list starts empty and the key
    // is a different one.
    LoopbackServer server;
    SigningKey key;
};

TEST_F(UpdateCheck, OffersANewerSignedVersionWithItsChecksumLowerCased) {
    const std::string description = R"({"version": "0.2.0", "notes": "ignored",
        "macos": {"url": "https://example.com/Vornix-0.2.0.zip", "sha256": "ABCDEF0123", "size": 1}})";
    // Upper-case digits and white space around them are fine.
    std::string signature = key.sign(description);
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (auto& c : signature) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    publish(description, " \t" + signature + "\r\n");

    const auto result = check();
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(*result, (UpdateInfo{"0.2.0", "https://example.com/Vornix-0.2.0.zip", "abcdef0123"}));
    // The description comes first, then its signature. No third request follows: the check reports
    // the download's address without fetching it.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/update.json", "/update.json.sig"}));
}

TEST_F(UpdateCheck, ComparesVersionsAsNumbers) {
    struct Case {
        const char* version;
        bool offered;
    };
    // "v9" is no offer because its only part is not a plain number and counts as 0, which is below
    // 0.1.2.
    const Case cases[] = {
        {"0.1.2.1", true},  {"0.1.10", true},      {"1.0", true},    {"0.1.2", false},
        {"0.1.2.0", false}, {"0.1.2-beta", false}, {"0.1.1", false}, {"v9", false},
    };
    for (const auto& c : cases) {
        // "u" and "s" are enough for an offer, so the check asks for texts here and doesn't judge
        // their form.
        publish_signed(std::string(R"({"version": ")") + c.version +
                       R"(", "macos": {"url": "u", "sha256": "s"}})");
        const auto result = check();
        ASSERT_TRUE(result.ok()) << c.version << ": " << result.error();
        EXPECT_EQ(result->has_value(), c.offered) << c.version;
    }
}

TEST_F(UpdateCheck, ANewerVersionWithoutAUsableMacDownloadIsNoOffer) {
    // In turn: no entry, an entry of the wrong type, no checksum, a checksum that is a number, and
    // an address that is null. Each must end as a success without an offer, not as an error.
    for (const char* macos : {"", R"(, "macos": [])", R"(, "macos": {"url": "u"})",
                              R"(, "macos": {"url": "u", "sha256": 5})",
                              R"(, "macos": {"sha256": "s", "url": null})"}) {
        publish_signed(std::string(R"({"version": "1.0")") + macos + "}");
        const auto result = check();
        ASSERT_TRUE(result.ok()) << macos << ": " << result.error();
        EXPECT_EQ(*result, std::nullopt) << macos;
    }
}

TEST_F(UpdateCheck, RefusesADescriptionThatIsNotSignedByTheKey) {
    // Version 9.0 would be offered if the signature passed, so a wrongly accepted one cannot go
    // unnoticed.
    const std::string description = R"({"version": "9.0", "macos": {"url": "u", "sha256": "s"}})";
    const SigningKey other;
    const std::string good = key.sign(description);
    // An Ed25519 signature has 64 bytes, or 128 digits. The cut one decodes to 63 bytes and the
    // extended one to 65, while the one ending in "g" has the right length but a wrong digit.
    const std::string signature_files[] = {
        other.sign(description),                     // another key
        key.sign(description + " "),                 // other bytes
        good.substr(0, 126),                         // too short
        good + "00",                                 // too long
        good.substr(0, 127) + "g",                   // not hexadecimal
        good.substr(0, 64) + " " + good.substr(64),  // white space inside
        "",
    };
    for (const auto& signature : signature_files) {
        publish(description, signature);
        const auto result = check();
        ASSERT_FALSE(result.ok()) << signature;
        EXPECT_EQ(result.error(), NOT_SIGNED) << signature;
    }
}

TEST_F(UpdateCheck, ASignedDescriptionThatIsNotAnObjectWithAVersionIsDamaged) {
    // These are correctly signed, so they get past the signature and fail on their content: an
    // unclosed object, an array, a version that is a number, no version, a second value after the
    // object, a byte order mark, a byte that is not UTF-8, and no text at all.
    for (const char* description :
         {R"({"version": "1.0")", R"([{"version": "1.0"}])", R"({"version": 1})", R"({})",
          R"({"version": "1.0"} {})", "\xEF\xBB\xBF{\"version\": \"1.0\"}",
          "{\"version\": \"1.0\xFF\"}", ""}) {
        publish_signed(description);
        const auto result = check();
        ASSERT_FALSE(result.ok()) << description;
        EXPECT_EQ(result.error(), DAMAGED) << description;
    }
    // White space around the object is allowed. Version 0.1.2 is the running one, so only success
    // is checked.
    publish_signed(" \n{\"version\": \"0.1.2\"}\n ");
    EXPECT_TRUE(check().ok());
}

// The reader takes a raw NUL for the end of the text, and "\u0000" would cut the address or
// version short wherever the system reads it.
TEST_F(UpdateCheck, ASignedDescriptionHoldingNulIsDamaged) {
    using namespace std::string_literals;
    const std::string download = R"("macos": {"url": "https://example.com/v.zip", "sha256": "ab"})";
    for (const std::string& description : std::vector<std::string>{
             R"({"version": "1.0", )" + download + "}\0 trailing"s,
             R"({"version": "1.0\u0000", )" + download + "}",
             R"({"version": "1.0", "macos": {"url": "https://example.com/v.zip\u0000.evil", )"
             R"("sha256": "ab"}})",
             R"({"version": "1.0", "macos": {"url": "u", "sha256": "ab\u0000"}})",
         }) {
        publish_signed(description);
        const auto result = check();
        ASSERT_FALSE(result.ok()) << description;
        EXPECT_EQ(result.error(), DAMAGED) << description;
    }
}

TEST_F(UpdateCheck, AppendsSigToTheAddressAsItStandsQueryIncluded) {
    const std::string description = R"({"version": "0.1.2"})";
    // publish() registers the signature under the target plus ".sig", so a check that put the
    // suffix before the query would get a 404.
    publish(description, key.sign(description), "/update.json?channel=beta");
    const auto result = check("/update.json?channel=beta");
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/update.json?channel=beta",
                                                           "/update.json?channel=beta.sig"}));
}

TEST_F(UpdateCheck, ReportsFailedRequestsAndOversizedSignatures) {
    // No description at all: the server answers 404.
    auto result = check("/missing.json");
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().starts_with("Couldn't check for updates (")) << result.error();
    EXPECT_NE(result.error().find("404"), std::string::npos) << result.error();

    // A signature file one byte over its limit is never accepted, signed or not.
    const std::string description = R"({"version": "9.0", "macos": {"url": "u", "sha256": "s"}})";
    // 128 digits and 897 spaces make 1025 bytes. The failure is the download's and not NOT_SIGNED,
    // so the size is judged before the signature.
    publish(description, key.sign(description) + std::string(1025 - 128, ' '));
    result = check();
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().starts_with("The download failed (")) << result.error();
    EXPECT_TRUE(result.error().ends_with(").")) << result.error();

    // With 896 spaces the file has exactly 1024 bytes, which is still allowed, and the padding
    // does not spoil the signature.
    publish(description, key.sign(description) + std::string(1024 - 128, ' '));
    EXPECT_TRUE(check().ok());
}

using test::ScopedEnv;

TEST(UpdateSource, ProductionUsesTheBuiltInKeyVersionAndTheEnvironmentsAddress) {
    {
        // A variable set to an empty text counts as not set.
        const ScopedEnv empty("VORNIX_UPDATE_URL", "");
        EXPECT_EQ(update_description_address(), BUILTIN_UPDATE_URL);
    }
    {
        // The byte 0xFF cannot occur in UTF-8, and such an address gives way to the built-in one.
        const ScopedEnv invalid("VORNIX_UPDATE_URL", "http://127.0.0.1:1/\xFF");
        EXPECT_EQ(update_description_address(), BUILTIN_UPDATE_URL);
    }

    LoopbackServer server;
    const SigningKey key;
    const std::string description = R"({"version": "99.0", "macos": {"url": "u", "sha256": "s"}})";
    server.route("/u.json", Reply{.body = description});
    server.route("/u.json.sig", Reply{.body = key.sign(description)});
    // Has to stay in scope to the end of the test, because check_for_update() below is called
    // without a source and takes its address from here.
    const ScopedEnv address("VORNIX_UPDATE_URL", server.url("/u.json").c_str());

    const UpdateSource source = production_update_source();
    EXPECT_EQ(source.description_address, server.url("/u.json"));
    // The environment changes the address alone; the key and the running version stay those of the
    // build.
    EXPECT_EQ(source.public_key_hex, PUBLIC_KEY);
    EXPECT_EQ(source.current_version, CURRENT_VERSION);
    // Signed with a key the build does not trust.
    const auto result = check_for_update();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), NOT_SIGNED);
    // Both files were fetched from the address in the environment, so the refusal comes from the
    // built-in key and not from a failed request.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/u.json", "/u.json.sig"}));
}

}  // namespace
}  // namespace vornix

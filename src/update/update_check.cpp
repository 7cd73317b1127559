/*
 * Finds out whether a newer version is offered. It downloads a JSON description and its detached
 * signature, verifies the signature over the exact bytes received, and only then parses them and
 * compares versions. The result has three forms: an error when a download, the signature or the
 * content fails, an empty optional when there is nothing to offer, and a filled UpdateInfo
 * otherwise.
 */
#include "update/update_check.hpp"

#include <sodium.h>

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "common/text.hpp"
#include "common/unicode_text.hpp"
#include "platform/file_system.hpp"
#include "update/build_options.hpp"
#include "update/http_get.hpp"

namespace vornix {

namespace {

constexpr std::string_view NOT_SIGNED =
    "The update information isn't signed by Vornix, so it was ignored.";
constexpr std::string_view DAMAGED = "The update information is damaged.";

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The whole field must be a number that fits 64 bits. "12" gives 12, while "", "3b" and an
// overflowing number give 0, so odd versions still compare.
std::uint64_t version_number(std::string_view field) {
    std::uint64_t value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc{} || stop != end) return 0;
    return value;
}

bool signature_verifies(std::string_view description, std::string_view signature_file,
                        std::string_view public_key_hex) {
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure.
    if (sodium_init() < 0) return false;
    const auto key = decode_hex(public_key_hex);
    // The signature file holds hex text; trimming lets it end in a newline, which decode_hex would
    // refuse.
    const auto signature = decode_hex(trim_white_space(lossy_utf8(signature_file)));
    if (!key || key->size() != crypto_sign_PUBLICKEYBYTES) return false;
    // The verify call reads fixed lengths through bare pointers, so both sizes must be checked
    // first. A signature is 64 bytes, or 128 hex digits.
    if (!signature || signature->size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(signature->data(),
                                       reinterpret_cast<const unsigned char*>(description.data()),
                                       description.size(), key->data()) == 0;
}

}  // namespace

std::string update_description_address() {
    const char* value = std::getenv("VORNIX_UPDATE_URL");
    // An unset, empty or non-UTF-8 variable falls back to the built-in address. The variable
    // changes only the address; the key still comes from PUBLIC_KEY.
    if (value != nullptr && *value != '\0' && is_valid_utf8(value)) return value;
    return std::string(BUILTIN_UPDATE_URL);
}

UpdateSource production_update_source() {
    return {update_description_address(), std::string(PUBLIC_KEY), std::string(CURRENT_VERSION)};
}

Result<std::optional<UpdateInfo>> check_for_update() {
    return check_for_update(production_update_source());
}

Result<std::optional<UpdateInfo>> check_for_update(const UpdateSource& source) {
    auto description = http_get(source.description_address, UPDATE_INFO_LIMIT);
    if (!description) return Error{description.error()};
    auto signature = http_get(source.description_address + ".sig", SIGNATURE_LIMIT);
    if (!signature) return Error{signature.error()};

    // Nothing of the description is looked at before its signature holds.
    if (!signature_verifies(*description, *signature, source.public_key_hex)) {
        return Error{std::string(NOT_SIGNED)};
    }

    // A byte-order mark is not white space; the reader would otherwise skip it. The reader
    // also takes a NUL byte for the end of the text, which would let anything follow it.
    if (description->starts_with("\xEF\xBB\xBF") || description->find('\0') != std::string::npos) {
        return Error{std::string(DAMAGED)};
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    const auto json = nlohmann::json::parse(*description, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Error{std::string(DAMAGED)};
    const auto version = json.find("version");
    if (version == json.end() || !version->is_string()) return Error{std::string(DAMAGED)};
    // A reference into `json`, which must stay alive and unchanged until the result is built.
    const auto& offered = version->get_ref<const std::string&>();
    if (holds_nul(offered)) return Error{std::string(DAMAGED)};

    // Compared before the platform entry is read, so a faulty "macos" entry in a release that is
    // not newer raises no error.
    if (!is_newer_version(offered, source.current_version)) return std::optional<UpdateInfo>{};

    const auto macos = json.find("macos");
    // Unlike a missing version, a missing or incomplete "macos" entry is no damage: the release
    // just offers nothing for this platform.
    if (macos == json.end() || !macos->is_object()) return std::optional<UpdateInfo>{};
    const auto url = macos->find("url");
    const auto sha256 = macos->find("sha256");
    if (url == macos->end() || !url->is_string() || sha256 == macos->end() ||
        !sha256->is_string()) {
        return std::optional<UpdateInfo>{};
    }
    // "\u0000" is valid JSON, but the address would reach the download cut short.
    if (holds_nul(url->get_ref<const std::string&>()) ||
        holds_nul(sha256->get_ref<const std::string&>())) {
        return Error{std::string(DAMAGED)};
    }
    return std::optional<UpdateInfo>{UpdateInfo{
        offered,
        url->get<std::string>(),
        ascii_lower(sha256->get_ref<const std::string&>()),
    }};
}

// Either letter case is accepted: "4F" gives 4 * 16 + 15 = 79. Empty text gives an empty vector,
// not an absent one, so callers check the size.
std::optional<std::vector<std::uint8_t>> decode_hex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hex_value(text[i]);
        const int low = hex_value(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::vector<std::uint64_t> parse_version(std::string_view text) {
    // Drops a pre-release or build suffix: "1.4.0-beta+7" becomes "1.4.0" and yields 1, 4, 0.
    // Without a suffix, the whole text stays.
    text = text.substr(0, text.find_first_of("-+"));
    std::vector<std::uint64_t> numbers;
    for (;;) {
        const std::size_t dot = text.find('.');
        // Runs at least once, so even empty text yields a single 0; "1..2" yields 1, 0, 2.
        numbers.push_back(version_number(text.substr(0, dot)));
        if (dot == std::string_view::npos) return numbers;
        text.remove_prefix(dot + 1);
    }
}

bool is_newer_version(std::string_view offered, std::string_view current) {
    const auto a = parse_version(offered);
    const auto b = parse_version(current);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // Missing fields count as 0, so "1.2" equals "1.2.0". Fields compare as numbers, which
        // puts 1.10 above 1.9.
        const std::uint64_t x = i < a.size() ? a[i] : 0;
        const std::uint64_t y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y;
    }
    // Equal versions are not newer; as suffixes are dropped, "2.0" is not offered over "2.0-beta".
    return false;
}

}  // namespace vornix

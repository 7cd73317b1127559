#pragma once
// The signed update description: fetched, verified against the built-in public key, and
// compared with the running version. Runs on the calling job's thread and shares nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.hpp"

namespace vornix {

// A newer version on offer.
struct UpdateInfo {
    std::string version;  // as the description gives it
    std::string url;      // the zip archive's address, unchanged
    std::string sha256;   // the archive's SHA-256, ASCII lower-cased

    bool operator==(const UpdateInfo&) const = default;
};

// Where a check looks and what it trusts. Production uses production_update_source(); tests
// pass their own address, key and running version.
struct UpdateSource {
    std::string description_address;
    std::string public_key_hex;  // 64 hexadecimal digits
    std::string current_version;
};

// VORNIX_UPDATE_URL when it is set, valid UTF-8 and not empty; else the built-in address.
std::string update_description_address();

// update_description_address(), PUBLIC_KEY and CURRENT_VERSION.
UpdateSource production_update_source();

// An UpdateInfo when a newer version offers a macOS download; nothing when the running version
// is current or the newer one offers no macOS download; else a sentence for the user.
Result<std::optional<UpdateInfo>> check_for_update();
Result<std::optional<UpdateInfo>> check_for_update(const UpdateSource& source);

// Two hexadecimal digits (either case) per byte, high half first; nothing for an odd length or
// any other character. The empty text gives no bytes.
std::optional<std::vector<std::uint8_t>> decode_hex(std::string_view text);

// The text before its first "-" or "+", split at ".", each field an unsigned decimal number (0
// when empty, not all digits, or too large). Never empty.
std::vector<std::uint64_t> parse_version(std::string_view text);

// Whether `offered` is a later version than `current`, missing numbers counting as 0.
bool is_newer_version(std::string_view offered, std::string_view current);

}  // namespace vornix

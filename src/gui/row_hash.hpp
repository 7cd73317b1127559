#pragma once
// Small hashing helpers for the keys and signatures of list model rows. Pure; any thread.

#include <cstdint>
#include <functional>
#include <string_view>

namespace vornix {

inline std::uint64_t mix_hash(std::uint64_t seed, std::uint64_t value) {
    // The 64-bit finaliser of MurmurHash3 over the combined value.
    std::uint64_t x = seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

inline std::uint64_t text_hash(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

}  // namespace vornix

#pragma once
// Small hashing helpers for the keys and signatures of list model rows. Pure; any thread.

#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>

#include "view/filter_chip.hpp"
#include "view/overloaded.hpp"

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

// A chip's kind and value, read without making its text, as lists may hold thousands.
inline std::uint64_t chip_hash(const FilterChip& chip) {
    const std::uint64_t value =
        std::visit(Overloaded{
                       [](const ByText& c) { return text_hash(c.text); },
                       [](const BySection& c) { return static_cast<std::uint64_t>(c.group); },
                       [](const ByLanguage& c) { return text_hash(c.label); },
                       [](const ByType& c) { return static_cast<std::uint64_t>(c.category); },
                       [](const ByLastUsed& c) { return c.days; },
                       [](const BySize& c) { return c.bytes; },
                       [](const ByDrive& c) { return text_hash(c.path); },
                       [](const ByProject& c) { return text_hash(c.name); },
                   },
                   chip);
    return mix_hash(chip.index(), value);
}

}  // namespace vornix

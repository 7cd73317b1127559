#pragma once
// Sums of byte sizes and file counts stop at the largest value instead of wrapping round: sparse
// files can claim lengths near 2^63 each, and a wrapped sum would show and record a small size
// for a huge one. Pure; any thread.

#include <atomic>
#include <cstdint>
#include <limits>

namespace vornix {

constexpr std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t LARGEST = std::numeric_limits<std::uint64_t>::max();
    return a > LARGEST - b ? LARGEST : a + b;
}

constexpr void saturating_add_to(std::uint64_t& sum, std::uint64_t value) {
    sum = saturating_add(sum, value);
}

// For a sum that several threads add to; no ordering beyond the sum's own.
inline void saturating_add_to(std::atomic<std::uint64_t>& sum, std::uint64_t value) {
    std::uint64_t old = sum.load(std::memory_order_relaxed);
    while (!sum.compare_exchange_weak(old, saturating_add(old, value), std::memory_order_relaxed)) {
    }
}

}  // namespace vornix

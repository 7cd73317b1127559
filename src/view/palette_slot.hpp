#pragma once
// Names for the twelve colours of a Palette, so that the view functions can say which colour an
// element takes and the window looks it up in the frame's palette. Pure; any thread.

#include <cstdint>

#include "view/palette.hpp"

namespace vornix {

// In the order of the fields of Palette.
enum class PaletteSlot : std::uint8_t {
    Background,
    Panel,
    Text,
    TextMuted,
    TextFaint,
    Divider,
    Border,
    Hover,
    Highlight,
    Green,
    Yellow,
    Red
};

inline constexpr std::size_t PALETTE_SLOT_COUNT = 12;

Hsla palette_colour(const Palette& palette, PaletteSlot slot);

// A slot with its alpha multiplied by `alpha` (1 leaves the colour as it is).
struct SlotTint {
    PaletteSlot slot = PaletteSlot::Text;
    float alpha = 1;
    friend bool operator==(const SlotTint&, const SlotTint&) = default;
};

Hsla tint_colour(const Palette& palette, SlotTint tint);

// The one colour outside the palette: the label of the Clear button in permanent mode.
inline constexpr Hsla WHITE{0, 0, 1, 1};

}  // namespace vornix

/*
 * Resolves a slot to a colour of the given palette and, for a tint, fades the returned copy, so
 * the palette itself stays unchanged.
 */
#include "view/palette_slot.hpp"

namespace vornix {

Hsla palette_colour(const Palette& palette, PaletteSlot slot) {
    switch (slot) {
        case PaletteSlot::Background:
            return palette.background;
        case PaletteSlot::Panel:
            return palette.panel;
        case PaletteSlot::Text:
            return palette.text;
        case PaletteSlot::TextMuted:
            return palette.text_muted;
        case PaletteSlot::TextFaint:
            return palette.text_faint;
        case PaletteSlot::Divider:
            return palette.divider;
        case PaletteSlot::Border:
            return palette.border;
        case PaletteSlot::Hover:
            return palette.hover;
        case PaletteSlot::Highlight:
            return palette.highlight;
        case PaletteSlot::Green:
            return palette.green;
        case PaletteSlot::Yellow:
            return palette.yellow;
        case PaletteSlot::Red:
            return palette.red;
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // when a new slot has no case.
    return palette.text;
}

Hsla tint_colour(const Palette& palette, SlotTint tint) {
    Hsla colour = palette_colour(palette, tint.slot);
    // Multiplying respects transparency already present: a tint of 0.1 turns alpha 1 into 0.1 and
    // alpha 0.5 into 0.05.
    colour.a *= tint.alpha;
    return colour;
}

}  // namespace vornix

/*
 * Checks the pure functions that turn widget state into drawing data, without opening a window.
 * Looks name colours by palette slot, and a palette built from a theme later resolves each slot to
 * a real colour, so the first tests cover that lookup and the rest compare slots, flags, glyphs
 * and opacity directly.
 */
#include "view/widget_looks.hpp"

#include <gtest/gtest.h>

#include "view/palette.hpp"
#include "view/palette_slot.hpp"

namespace vornix {
namespace {

TEST(PaletteColour, EverySlotNamesItsOwnField) {
    bool dark = false;
    for (const bool want_dark : {false, true}) {
        // The appearance stays Light in both passes, so the dark pass also shows that an explicit
        // theme name wins over it.
        const Palette palette =
            theme_palette(want_dark ? "dark" : "light", WindowAppearance::Light, dark);
        const ThemeColors& colours = want_dark ? THEME_DARK : THEME_LIGHT;
        // Slot numbers double as indexes into the theme table, so the enum and the table must keep
        // the same order; a slot inserted in only one of them shifts the later comparisons.
        for (std::size_t slot = 0; slot < PALETTE_SLOT_COUNT; ++slot) {
            EXPECT_EQ(palette_colour(palette, static_cast<PaletteSlot>(slot)),
                      hsla_from_rgb(colours[slot]))
                << "slot " << slot << (want_dark ? " dark" : " light");
        }
    }
}

TEST(PaletteColour, TintMultipliesTheAlphaOnly) {
    bool dark = false;
    const Palette palette = theme_palette("light", WindowAppearance::Light, dark);
    const Hsla tinted = tint_colour(palette, {PaletteSlot::Green, 0.1f});
    EXPECT_EQ(tinted.h, palette.green.h);
    EXPECT_EQ(tinted.s, palette.green.s);
    EXPECT_EQ(tinted.l, palette.green.l);
    // Expecting 0.1 relies on the theme's green being opaque: 1.0 * 0.1 = 0.1. The alpha is a
    // product, hence the tolerant comparison, while the other channels must be exact copies.
    EXPECT_FLOAT_EQ(tinted.a, 0.1f);
}

TEST(CheckboxLook, BorderOnlyWhenUncheckedGlyphOtherwise) {
    const CheckboxLook none = checkbox_look(CheckboxState::Unchecked);
    EXPECT_FALSE(none.filled);
    EXPECT_EQ(none.border, PaletteSlot::Border);
    EXPECT_EQ(none.glyph, "");

    const CheckboxLook all = checkbox_look(CheckboxState::Checked);
    EXPECT_TRUE(all.filled);
    EXPECT_EQ(all.fill, PaletteSlot::Text);
    EXPECT_EQ(all.glyph, "\u2713");
    EXPECT_EQ(all.glyph_colour, PaletteSlot::Background);

    const CheckboxLook some = checkbox_look(CheckboxState::Partial);
    EXPECT_TRUE(some.filled);
    EXPECT_EQ(some.glyph, "\u2013");
}

TEST(CheckboxState, NoneAllOrSome) {
    // With no items, zero selected also equals the total, so the empty case must not be taken for
    // "all selected".
    EXPECT_EQ(checkbox_state(0, 0), CheckboxState::Unchecked);
    EXPECT_EQ(checkbox_state(0, 5), CheckboxState::Unchecked);
    EXPECT_EQ(checkbox_state(2, 5), CheckboxState::Partial);
    EXPECT_EQ(checkbox_state(5, 5), CheckboxState::Checked);
}

TEST(PushButtonLook, KindDecidesColoursEnabledDecidesHoverAndOpacity) {
    const ButtonLook primary = push_button_look(true, true);
    EXPECT_TRUE(primary.filled);
    EXPECT_EQ(primary.fill, PaletteSlot::Text);
    EXPECT_EQ(primary.label, PaletteSlot::Background);
    EXPECT_TRUE(primary.hover_fades);
    EXPECT_FALSE(primary.hover_fills);
    EXPECT_TRUE(primary.pointer);
    EXPECT_EQ(primary.opacity, 1.0);

    const ButtonLook outlined = push_button_look(false, true);
    EXPECT_FALSE(outlined.filled);
    EXPECT_EQ(outlined.border, PaletteSlot::Border);
    EXPECT_EQ(outlined.label, PaletteSlot::Text);
    EXPECT_TRUE(outlined.hover_fills);
    EXPECT_FALSE(outlined.hover_fades);

    // Disabled keeps the kind's fill or border, fades, and has no hover or pointer.
    for (const bool primary_kind : {true, false}) {
        const ButtonLook disabled = push_button_look(primary_kind, false);
        EXPECT_EQ(disabled.filled, primary_kind);
        // This comparison is exact, so the opacity has to be held as a double; 0.4 stored as a
        // float would not match.
        EXPECT_EQ(disabled.opacity, 0.4);
        EXPECT_FALSE(disabled.hover_fades);
        EXPECT_FALSE(disabled.hover_fills);
        EXPECT_FALSE(disabled.pointer);
    }
}

TEST(ClearButtonLook, PermanentIsRedWithAWhiteLabelEnabledOrNot) {
    for (const bool enabled : {true, false}) {
        const ButtonLook look = clear_button_look(enabled, true);
        EXPECT_TRUE(look.filled);
        EXPECT_EQ(look.fill, PaletteSlot::Red);
        EXPECT_TRUE(look.white_label);
        EXPECT_EQ(look.opacity, enabled ? 1.0 : 0.4);
    }
    // Without the permanent flag the button must equal the primary push button as a whole, so the
    // two cannot drift apart in a compared field.
    EXPECT_EQ(clear_button_look(true, false), push_button_look(true, true));
}

TEST(ElementId, NameAndIndexJoinedByAHyphen) {
    EXPECT_EQ(element_id("row", 0), "row-0");
    EXPECT_EQ(element_id("head-cb", 12), "head-cb-12");
}

}  // namespace
}  // namespace vornix

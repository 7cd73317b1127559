/*
 * Checks the choice of the light or dark colour set and the conversion of its RGB values to hue,
 * saturation, lightness and alpha. theme_palette combines the mode setting with the window's
 * appearance, returns the palette and reports the choice through its last argument. The palette
 * tests use hsla_from_rgb for their expected colours, so the last test checks that function
 * separately against fixed reference numbers.
 */
#include "view/palette.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vornix {
namespace {

TEST(ThemePalette, ModeAndAppearanceChooseTheSet) {
    struct Case {
        std::string mode;
        WindowAppearance appearance;
        bool dark;
    };
    // Just the exact words "light" and "dark" override the window. Anything else follows its
    // appearance, so "Light" on a dark window gives dark and "Dark" on a light one gives light.
    const Case cases[] = {
        {"light", WindowAppearance::Dark, false},
        {"light", WindowAppearance::VibrantDark, false},
        {"dark", WindowAppearance::Light, true},
        {"system", WindowAppearance::VibrantDark, true},
        {"system", WindowAppearance::Dark, true},
        {"system", WindowAppearance::VibrantLight, false},
        {"system", WindowAppearance::Light, false},
        {"", WindowAppearance::VibrantDark, true},
        {"Light", WindowAppearance::VibrantDark, true},
        {"Dark", WindowAppearance::Light, false},
        {" dark", WindowAppearance::Light, false},
    };
    for (const Case& c : cases) {
        // Starting from the opposite answer makes a missing write to the flag fail the check.
        bool dark = !c.dark;
        const Palette palette = theme_palette(c.mode, c.appearance, dark);
        EXPECT_EQ(dark, c.dark) << c.mode;
        EXPECT_EQ(palette.background, hsla_from_rgb(c.dark ? 0x1e1e2e : 0xeff1f5)) << c.mode;
    }
}

TEST(ThemePalette, SlotsCarryTheSetColoursInOrder) {
    bool dark = false;
    const Palette light = theme_palette("light", WindowAppearance::Light, dark);
    const Palette night = theme_palette("dark", WindowAppearance::Light, dark);
    // The slots are listed in the order of the theme tables, because the loop compares them by
    // index. A new slot needs the same place in both arrays and in the tables, and a higher loop
    // limit.
    const Hsla light_slots[] = {light.background, light.panel,   light.text,   light.text_muted,
                                light.text_faint, light.divider, light.border, light.hover,
                                light.highlight,  light.green,   light.yellow, light.red};
    const Hsla dark_slots[] = {night.background, night.panel,   night.text,   night.text_muted,
                               night.text_faint, night.divider, night.border, night.hover,
                               night.highlight,  night.green,   night.yellow, night.red};
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(light_slots[i], hsla_from_rgb(THEME_LIGHT[i])) << i;
        EXPECT_EQ(dark_slots[i], hsla_from_rgb(THEME_DARK[i])) << i;
        EXPECT_EQ(light_slots[i].a, 1.0f);
    }
    // The light set uses one colour for panel and hover while the dark set has two, so mixing up
    // these slots would show in the dark set alone.
    EXPECT_EQ(light.panel, light.hover);
    EXPECT_NE(night.panel, night.hover);
    EXPECT_EQ(night.panel, hsla_from_rgb(0x181825));
    EXPECT_EQ(night.hover, hsla_from_rgb(0x262637));
}

// Reference values from the textbook conversion in degrees and percent.
TEST(HslaFromRgb, MatchesTheStandardConversion) {
    struct Case {
        std::uint32_t rgb;
        double hue_degrees, saturation, lightness;
    };
    // For 0xd20f39 the channels are 210, 15 and 57, so the hue is (15 - 57) / 195 = -0.2154.
    // Adding 6 and multiplying by 60 gives 347.08 degrees. Greys have equal channels and thus a
    // range of zero, so hue and saturation must be set to 0 without dividing.
    const Case cases[] = {
        {0xeff1f5, 220.0, 0.230769, 0.949020},       // max is blue
        {0x40a02b, 109.230769, 0.576355, 0.398039},  // max is green
        {0xd20f39, 347.076923, 0.866667, 0.441176},  // max is red, negative remainder
        {0xf9e2af, 41.351351, 0.860465, 0.831373},   // max is red, positive remainder
        {0x808080, 0.0, 0.0, 0.501961},
        {0x000000, 0.0, 0.0, 0.0},
        {0xffffff, 0.0, 0.0, 1.0},
        {0xff0000, 0.0, 1.0, 0.5},
    };
    for (const Case& c : cases) {
        const Hsla color = hsla_from_rgb(c.rgb);
        // Hue is stored as a fraction of a full turn, so 220 degrees becomes about 0.6111. The
        // tolerance allows for single-precision rounding.
        EXPECT_NEAR(color.h, c.hue_degrees / 360.0, 1e-5) << std::hex << c.rgb;
        EXPECT_NEAR(color.s, c.saturation, 1e-5) << std::hex << c.rgb;
        EXPECT_NEAR(color.l, c.lightness, 1e-5) << std::hex << c.rgb;
        EXPECT_EQ(color.a, 1.0f);
        EXPECT_GE(color.h, 0.0f);
        // A full turn is the same hue as 0, so the value has to stay below 1.
        EXPECT_LT(color.h, 1.0f);
    }
}

}  // namespace
}  // namespace vornix

/*
 * Converts the theme tables from packed RGB to HSLA and picks the light or dark set for a frame.
 * The mode string decides first and the window's appearance only when the mode forces neither. The
 * decision goes out through the dark flag, and the caller receives a copy of the cached set.
 */
#include "view/palette.hpp"

#include <algorithm>
#include <cmath>

namespace vornix {

namespace {

// Position alone ties a table entry to its Palette field, so reordering either side swaps colours
// without a compile error.
Palette palette_from(const ThemeColors& colors) {
    return Palette{hsla_from_rgb(colors[0]), hsla_from_rgb(colors[1]),  hsla_from_rgb(colors[2]),
                   hsla_from_rgb(colors[3]), hsla_from_rgb(colors[4]),  hsla_from_rgb(colors[5]),
                   hsla_from_rgb(colors[6]), hsla_from_rgb(colors[7]),  hsla_from_rgb(colors[8]),
                   hsla_from_rgb(colors[9]), hsla_from_rgb(colors[10]), hsla_from_rgb(colors[11])};
}

bool appearance_is_dark(WindowAppearance appearance) {
    switch (appearance) {
        case WindowAppearance::Light:
        case WindowAppearance::VibrantLight:
            return false;
        case WindowAppearance::Dark:
        case WindowAppearance::VibrantDark:
            return true;
    }
    return false;
}

}  // namespace

Hsla hsla_from_rgb(std::uint32_t rgb) {
    const float r = static_cast<float>((rgb >> 16) & 0xff) / 255.0f;
    const float g = static_cast<float>((rgb >> 8) & 0xff) / 255.0f;
    const float b = static_cast<float>(rgb & 0xff) / 255.0f;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float d = max - min;
    const float l = (max + min) * 0.5f;
    float s = 0;
    // Black and white would make a divisor zero here, so they keep saturation 0.
    if (l != 0.0f && l != 1.0f) s = l < 0.5f ? d / (2.0f * l) : d / (2.0f - 2.0f * l);
    float h = 0;
    // Greys have no spread between channels and keep hue 0, which also avoids dividing by d.
    if (d != 0.0f) {
        if (max == r) {
            h = std::fmod((g - b) / d, 6.0f);
            // The remainder keeps its sign, so reds leaning to blue wrap around: 0xd20f39 gives
            // (15 - 57) / 195 = -0.215, then 5.785, then hue 0.964.
            if (h < 0) h += 6.0f;
            h /= 6.0f;
        } else if (max == g) {
            // For 0x40a02b this is ((43 - 64) / 117 + 2) / 6, about 0.303.
            h = ((b - r) / d + 2.0f) / 6.0f;
        } else {
            h = ((r - g) / d + 4.0f) / 6.0f;
        }
    }
    return Hsla{h, s, l, 1.0f};
}

bool theme_is_dark(std::string_view mode, WindowAppearance appearance) {
    if (mode == "light") return false;
    if (mode == "dark") return true;
    return appearance_is_dark(appearance);
}

Palette theme_palette(std::string_view mode, WindowAppearance appearance, bool& dark) {
    // The conversion gives the same twelve colours every time, so each set is built once.
    static const Palette light = palette_from(THEME_LIGHT);
    static const Palette dark_set = palette_from(THEME_DARK);
    dark = theme_is_dark(mode, appearance);
    return dark ? dark_set : light;
}

}  // namespace vornix

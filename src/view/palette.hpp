#pragma once
// The colours of the current appearance. Chosen at the start of every frame on the main thread
// and handed by reference to everything that draws; only the dark bit outlives the frame.

#include <array>
#include <cstdint>
#include <string_view>

namespace vornix {

// A colour in the toolkit's form: hue as a fraction of the circle, all four in 0 to 1.
struct Hsla {
    float h = 0;
    float s = 0;
    float l = 0;
    float a = 1;
    friend bool operator==(const Hsla&, const Hsla&) = default;
};

struct Palette {
    Hsla background;
    Hsla panel;
    Hsla text;
    Hsla text_muted;
    Hsla text_faint;
    Hsla divider;
    Hsla border;
    Hsla hover;
    Hsla highlight;
    Hsla green;
    Hsla yellow;
    Hsla red;
    friend bool operator==(const Palette&, const Palette&) = default;
};

// 24-bit RGB of the twelve slots, in the order of the fields of Palette.
using ThemeColors = std::array<std::uint32_t, 12>;

inline constexpr ThemeColors THEME_LIGHT = {0xeff1f5, 0xe6e9ef, 0x4c4f69, 0x5c5f77,
                                            0x7c7f93, 0xdce0e8, 0xbcc0cc, 0xe6e9ef,
                                            0xdce3f5, 0x40a02b, 0xdf8e1d, 0xd20f39};
inline constexpr ThemeColors THEME_DARK = {0x1e1e2e, 0x181825, 0xcdd6f4, 0xbac2de,
                                           0x7f849c, 0x313244, 0x45475a, 0x262637,
                                           0x2b2d45, 0xa6e3a1, 0xf9e2af, 0xf38ba8};

// The window's appearance as the toolkit reports it for this frame.
enum class WindowAppearance { Light, VibrantLight, Dark, VibrantDark };

Hsla hsla_from_rgb(std::uint32_t rgb);

// Whether the theme in effect is dark: "light" and "dark" (exact bytes) force it, anything
// else follows the window.
bool theme_is_dark(std::string_view mode, WindowAppearance appearance);

// The frame's palette for `Settings.mode`; stores the choice in `dark` (the view's dark flag).
Palette theme_palette(std::string_view mode, WindowAppearance appearance, bool& dark);

}  // namespace vornix

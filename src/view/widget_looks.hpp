#pragma once
// What the shared widgets decide from their flags: the colours of a push button and of a
// three-state checkbox, the pieces of a key-hint line, and element ids. The window draws them;
// pure functions, any thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "view/palette_slot.hpp"

namespace vornix {

// The states of tri_state_checkbox, by their numbers.
enum class CheckboxState : std::uint8_t { Unchecked = 0, Checked = 1, Partial = 2 };

struct CheckboxLook {
    bool filled = false;  // filled with `fill` and no border; otherwise only the border shows
    PaletteSlot fill = PaletteSlot::Text;
    PaletteSlot border = PaletteSlot::Border;
    std::string_view glyph{};  // "✓", "–" or nothing
    PaletteSlot glyph_colour = PaletteSlot::Background;
    friend bool operator==(const CheckboxLook&, const CheckboxLook&) = default;
};

CheckboxLook checkbox_look(CheckboxState state);

// `count` of `total` listed items checked: none (also for no items), all, or some.
CheckboxState checkbox_state(std::uint64_t checked, std::uint64_t total);

struct ButtonLook {
    bool filled = false;  // primary: filled; otherwise a 1 px border in `border`
    PaletteSlot fill = PaletteSlot::Text;
    PaletteSlot border = PaletteSlot::Border;
    PaletteSlot label = PaletteSlot::Text;
    bool white_label = false;  // overrides `label` (the Clear button in permanent mode)
    double opacity = 1;        // 0.4 when disabled
    bool hover_fades = false;  // enabled primary: drawn at 0.85 while hovered
    bool hover_fills = false;  // enabled outlined: filled with Palette.hover while hovered
    bool pointer = false;      // the pointing-hand cursor
    friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

ButtonLook push_button_look(bool primary, bool enabled);

// The Clear button: primary, and red with a white label when clearing deletes permanently.
ButtonLook clear_button_look(bool enabled, bool permanent);

// One piece of a hint line: plain text, a key badge, or the "·" separator (in Palette.border).
struct HintPart {
    enum class Kind : std::uint8_t { Text, Badge, Separator };
    Kind kind = Kind::Text;
    std::string text{};
    friend bool operator==(const HintPart&, const HintPart&) = default;
};

// "name-index", the id of an element that repeats.
std::string element_id(std::string_view name, std::size_t index);

}  // namespace vornix

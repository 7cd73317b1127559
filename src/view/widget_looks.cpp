/*
 * Turns widget flags into plain look records that can be compared by value. Each function starts
 * from the record's defaults and changes what the state calls for, so a field it leaves alone
 * keeps the default from the header.
 */
#include "view/widget_looks.hpp"

namespace vornix {

CheckboxLook checkbox_look(CheckboxState state) {
    CheckboxLook look;
    switch (state) {
        case CheckboxState::Unchecked:
            break;
        case CheckboxState::Checked:
            look.filled = true;
            look.glyph = "\u2713";
            break;
        case CheckboxState::Partial:
            look.filled = true;
            look.glyph = "\u2013";
            break;
    }
    return look;
}

CheckboxState checkbox_state(std::uint64_t checked, std::uint64_t total) {
    // Tested before the comparison with the total, so that 0 of 0 gives Unchecked and not Checked.
    if (checked == 0) return CheckboxState::Unchecked;
    return checked == total ? CheckboxState::Checked : CheckboxState::Partial;
}

ButtonLook push_button_look(bool primary, bool enabled) {
    ButtonLook look;
    look.filled = primary;
    look.label = primary ? PaletteSlot::Background : PaletteSlot::Text;
    look.opacity = enabled ? 1.0 : 0.4;
    // At most one of the two hover effects is set, and neither on a disabled button.
    look.hover_fades = enabled && primary;
    look.hover_fills = enabled && !primary;
    look.pointer = enabled;
    return look;
}

ButtonLook clear_button_look(bool enabled, bool permanent) {
    // Built on the primary look so that the opacity, hover and pointer rules stay the same in both
    // modes; permanent mode changes colours only.
    ButtonLook look = push_button_look(true, enabled);
    if (permanent) {
        look.fill = PaletteSlot::Red;
        look.white_label = true;
    }
    return look;
}

std::string element_id(std::string_view name, std::size_t index) {
    std::string id(name);
    id += '-';
    id += std::to_string(index);
    return id;
}

}  // namespace vornix

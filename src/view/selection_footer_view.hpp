#pragma once
// The strip at the bottom of the list area: the checked count, where a clear sends the items
// and the Clear button. Counts every item, also those the chips hide, as the clear does. A pure
// function of fields of the main view; main thread.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "view/palette_slot.hpp"
#include "view/view_item.hpp"
#include "view/widget_looks.hpp"

namespace vornix {

struct SelectionFooterInputs {
    std::span<const ViewItem> items{};
    std::optional<std::string_view> operation_label{};  // Vornix.operation_label
    bool scanning = false;
    bool clear_permanent = false;
};

struct SelectionFooterView {
    std::uint64_t checked_count = 0;
    std::uint64_t checked_bytes = 0;
    std::string selected_text{};     // "{} selected"
    std::string_view target_text{};  // "Deletes permanently" or "Moves to the Trash"
    PaletteSlot target_colour = PaletteSlot::TextFaint;
    std::string button_label{};   // the operation label, or "Clear {}" with the size
    bool button_enabled = false;  // only then is "clear" bound
    ButtonLook button{};
};

SelectionFooterView selection_footer_view(const SelectionFooterInputs& inputs);

}  // namespace vornix

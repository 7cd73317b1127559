/*
 * Builds the footer in one pass over the items, then derives the texts and the button state from
 * the checked count and size.
 */
#include "view/selection_footer_view.hpp"

#include "common/display_text.hpp"
#include "common/saturating_sum.hpp"

namespace vornix {

SelectionFooterView selection_footer_view(const SelectionFooterInputs& inputs) {
    SelectionFooterView view;
    for (const ViewItem& item : inputs.items) {
        if (!item.checked) continue;
        ++view.checked_count;
        saturating_add_to(view.checked_bytes, item.item.size);
    }
    view.selected_text = std::to_string(view.checked_count) + " selected";
    if (inputs.clear_permanent) {
        view.target_text = "Deletes permanently";
        view.target_colour = PaletteSlot::Red;
    } else {
        view.target_text = "Moves to the Trash";
        view.target_colour = PaletteSlot::TextFaint;
    }
    // A set operation label outranks the count, so the button shows it and stays disabled even
    // with items checked.
    if (inputs.operation_label) {
        view.button_label = std::string(*inputs.operation_label);
        view.button_enabled = false;
    } else if (view.checked_count > 0) {
        view.button_label = "Clear " + format_size(view.checked_bytes);
        // During a scan the label still gives the checked size; only the click is withheld.
        view.button_enabled = !inputs.scanning;
    } else {
        view.button_label = "Clear " + format_size(0);
        view.button_enabled = false;
    }
    // The look depends on button_enabled, so it is taken after the branches above have settled it.
    view.button = clear_button_look(view.button_enabled, inputs.clear_permanent);
    return view;
}

}  // namespace vornix

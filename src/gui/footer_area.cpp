/*
 * Turns the view's selection state into the strings, colours and enabled flag that QML binds to,
 * and passes the Clear click back to the view. Each refresh builds a complete new set of fields
 * and signals a change only if replace reports one.
 */
#include "gui/footer_area.hpp"

#include "app/clear_commands.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "gui/theme_area.hpp"
#include "view/main_view_inputs.hpp"
#include "view/selection_footer_view.hpp"

namespace vornix {

FooterArea::FooterArea(Bridge& bridge) : BridgeArea(bridge) {}

void FooterArea::refresh(const Vornix& view, const Palette& palette) {
    const SelectionFooterView shown = selection_footer_view(selection_footer_inputs(view));
    Fields next;
    next.selected = qtext(shown.selected_text);
    next.target = qtext(shown.target_text);
    next.target_colour = slot_colour(palette, shown.target_colour);
    next.clear_fill = slot_colour(palette, shown.button.fill);
    next.clear_label_colour =
        shown.button.white_label ? to_qcolor(WHITE) : slot_colour(palette, shown.button.label);
    next.clear_label = qtext(shown.button_label);
    next.clear_enabled = shown.button_enabled;
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void FooterArea::clear() {
    bridge_.act([this](Vornix& view) {
        // Tests the fields of the last refresh, not the view's present state, so the click is
        // judged by what was on screen.
        if (fields_.clear_enabled) on_clear(view);
    });
}

}  // namespace vornix

/*
 * Copies the detail pane's view into Qt types for QML and runs the pane's three actions on the
 * item it shows. refresh always fills the texts for the empty pane and fills the rest only when
 * there is an item. The index kept from that refresh ties the two halves together: it tells QML
 * whether an item is shown, and each action needs it to run.
 */
#include "gui/detail_area.hpp"

#include "app/row_handlers.hpp"
#include "gui/bridge.hpp"
#include "gui/hint_parts.hpp"
#include "gui/qt_text.hpp"
#include "gui/theme_area.hpp"
#include "view/detail_pane_view.hpp"
#include "view/main_view_inputs.hpp"

namespace vornix {

DetailArea::DetailArea(Bridge& bridge) : BridgeArea(bridge) {}

void DetailArea::refresh(const Vornix& view, const Palette& palette) {
    const DetailPaneView shown = detail_pane_view(detail_pane_inputs(view));
    Fields next;
    next.empty_heading = qtext(shown.empty_heading);
    next.empty_hint = qtext(shown.empty_hint);
    // Without an item index stays empty, so has_item turns false and the actions stop, and no text
    // of the previous item is left behind.
    if (shown.has_item) {
        if (shown.last_change) next.last_change_label = qtext(shown.last_change->label);
        next.comes_back_label = qtext(shown.comes_back.label);
        next.drive_label = qtext(shown.drive.label);
        next.select_keys = key_list(shown.select.keys);
        next.keep_keys = key_list(shown.keep.keys);
        next.reveal_keys = key_list(shown.reveal.keys);
        next.index = shown.index;
        next.path = shown.path;
        next.kind_line = qtext(shown.kind_line);
        next.project = qtext(shown.project);
        next.name_part = qtext(shown.name_part);
        next.size = qtext(shown.size);
        switch (shown.verdict) {
            // The namespace is spelled out because inside this class plain Verdict means
            // DetailArea::Verdict.
            case vornix::Verdict::None:
                next.verdict = NoVerdict;
                break;
            case vornix::Verdict::Suggested:
                next.verdict = Suggested;
                break;
            case vornix::Verdict::Review:
                next.verdict = Review;
                break;
        }
        next.verdict_text = qtext(shown.verdict_text);
        next.verdict_colour = slot_colour(palette, shown.verdict_colour);
        next.last_change_shown = shown.last_change.has_value();
        // An item without a last change keeps an empty label and value, and last_change_shown is
        // false.
        if (shown.last_change) next.last_change = qtext(shown.last_change->value);
        next.comes_back_with = qtext(shown.comes_back.value);
        next.drive = qtext(shown.drive.value);
        next.select_label = qtext(shown.select.label);
        next.keep_label = qtext(shown.keep.label);
        next.reveal_label = qtext(shown.reveal.label);
    }
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void DetailArea::toggleSelect() {
    bridge_.act([this](Vornix& view) {
        // The index is read after act has applied a pending frame, so it belongs to the item now
        // drawn, not to the one before.
        if (fields_.index) toggle_cursor_item(view, *fields_.index);
    });
}

void DetailArea::keep() {
    bridge_.act([this](Vornix& view) {
        if (fields_.index) keep_cursor_item(view, *fields_.index);
    });
}

void DetailArea::reveal() {
    bridge_.act([this](Vornix& view) {
        // The index only tells that there is an item; the path drawn with it is what gets passed
        // on.
        if (fields_.index) reveal_cursor_item(view, fields_.path);
    });
}

}  // namespace vornix

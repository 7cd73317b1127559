/*
 * Copies the editor's look into `Fields` each frame and notifies QML on a difference, while the
 * hint line goes to its own model. The invokables hand each press to a command on the view through
 * `act`, so they run on an up-to-date frame and do nothing once the view is released.
 */
#include "gui/editor_area.hpp"

#include "app/chip_commands.hpp"
#include "app/row_handlers.hpp"
#include "gui/bridge.hpp"
#include "gui/hint_parts.hpp"
#include "gui/qt_text.hpp"
#include "view/filter_editor_view.hpp"
#include "view/main_view_inputs.hpp"

namespace vornix {

EditorArea::EditorArea(Bridge& bridge) : BridgeArea(bridge) {}

void EditorArea::refresh(const Vornix& view, const Palette&) {
    const FilterEditorView shown = filter_editor_view(filter_editor_inputs(view));
    Fields next;
    next.editing = shown.editing;
    next.edited = shown.edited_index;
    next.editing_text = qtext(shown.editing_label);
    next.clear_shown = shown.shows_clear_filters;
    next.rows = static_cast<int>(view.suggestions.size());
    next.list_height = shown.list_height;
    next.empty_text = qtext(shown.empty_text);
    next.remove_label = qtext(shown.remove_label);
    next.clear_label = qtext(shown.clear_label);
    next.done_label = qtext(shown.done_label);
    if (replace(fields_, std::move(next))) Q_EMIT changed();
    hints_.show(shown.hints);
}

void EditorArea::applySuggestion(int index) {
    // Cast to `std::size_t`, -1 would become the largest index.
    if (index < 0) return;
    bridge_.act(
        [index](Vornix& view) { apply_suggestion_at(view, static_cast<std::size_t>(index)); });
}

void EditorArea::removeEdited() {
    bridge_.act([this](Vornix& view) {
        // Uses the index the last frame stored, which `act` has just brought up to date; it is
        // empty when no chip is being edited.
        if (fields_.edited) remove_edited_chip(view, *fields_.edited);
    });
}

void EditorArea::clearFilters() {
    bridge_.act([](Vornix& view) { clear_filter_chips(view); });
}

void EditorArea::showResults() {
    bridge_.act([](Vornix& view) { close_search(view); });
}

void EditorArea::backdropPressed() {
    bridge_.act([](Vornix& view) { on_mouse_down(view); });
}

}  // namespace vornix

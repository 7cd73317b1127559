#include "gui/editor_area.hpp"

#include <algorithm>

#include "app/chip_commands.hpp"
#include "app/row_handlers.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "view/filter_chip.hpp"

namespace vornix {

EditorArea::EditorArea(Bridge& bridge) : BridgeArea(bridge) {}

void EditorArea::refresh(const Vornix& view, const Palette&) {
    Fields next;
    next.edited = view.editing_chip;
    if (view.editing_chip) {
        QString kind;
        if (*view.editing_chip < view.chips.size()) {
            kind = qtext(chip_kind_name(chip_kind(view.chips[*view.editing_chip]))).toLower();
        }
        next.editing_text = QStringLiteral("Editing ") + kind;
    }
    next.clear_shown = !view.chips.empty();
    const std::size_t n = view.suggestions.size();
    next.rows = static_cast<int>(n);
    next.list_height = n == 0 ? 96 : static_cast<int>(std::min<std::size_t>(62 * n + 20, 380));
    if (view.items.empty()) {
        next.empty_text = QStringLiteral("Scan first, then filter the results here.");
    } else if (!view.editing_chip) {
        next.empty_text = QStringLiteral("No more filters to add.");
    } else {
        next.empty_text = QStringLiteral("Nothing to swap in. Try a value like 2gb or 45d.");
    }
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void EditorArea::applySuggestion(int index) {
    if (index < 0) return;
    bridge_.act(
        [index](Vornix& view) { apply_suggestion_at(view, static_cast<std::size_t>(index)); });
}

void EditorArea::removeEdited() {
    bridge_.act([this](Vornix& view) {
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

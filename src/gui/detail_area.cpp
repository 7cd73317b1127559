#include "gui/detail_area.hpp"

#include "app/kept_paths.hpp"
#include "app/row_handlers.hpp"
#include "common/display_text.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "view/item_names.hpp"

namespace vornix {

DetailArea::DetailArea(Bridge& bridge) : BridgeArea(bridge) {}

void DetailArea::refresh(const Vornix& view, const Palette&) {
    Fields next;
    if (view.cursor && *view.cursor < view.items.size()) {
        const ViewItem& entry = view.items[*view.cursor];
        const ScanItem& item = entry.item;
        const bool kept = KeptPaths(view.settings.keep).covers(entry);
        const auto [project, name] = project_and_name(item);
        next.index = *view.cursor;
        next.path = item.path;
        next.kind_line = QStringLiteral("%1 · %2").arg(
            qtext(item.label), qtext(display_path(view.home, parent_folder(item.path))));
        next.project = qtext(project);
        next.name = qtext(name);
        next.size = qtext(format_size(item.size));
        if (item.suggested) {
            next.verdict = Suggested;
            next.verdict_text = QStringLiteral("Suggested · %1").arg(qtext(item.note));
        } else if (item.review) {
            next.verdict = Review;
            next.verdict_text =
                QStringLiteral("Check before clearing: this can hold things you made.");
        }
        next.last_change_shown = item.idle_days.has_value();
        next.last_change = qtext(idle_text(item.idle_days));
        next.comes_back_with = QString();
        next.drive = QString();
        next.select_label = entry.checked ? QStringLiteral("Deselect") : QStringLiteral("Select");
        next.keep_label = kept ? QStringLiteral("Stop keeping this project")
                               : QStringLiteral("Keep this project");
        next.reveal_label = QStringLiteral("Reveal in %1").arg(QStringLiteral("Finder"));
    }
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void DetailArea::toggleSelect() {
    bridge_.act([this](Vornix& view) {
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
        if (fields_.index) reveal_cursor_item(view, fields_.path);
    });
}

}  // namespace vornix

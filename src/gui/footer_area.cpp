#include "gui/footer_area.hpp"

#include "app/clear_commands.hpp"
#include "common/display_text.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"

namespace vornix {

FooterArea::FooterArea(Bridge& bridge) : BridgeArea(bridge) {}

void FooterArea::refresh(const Vornix& view, const Palette&) {
    Fields next;
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    for (const ViewItem& item : view.items) {
        if (!item.checked) continue;
        ++count;
        bytes += item.item.size;
    }
    next.selected = QStringLiteral("%1 selected").arg(count);
    next.permanent = view.clear_permanent;
    next.target = view.clear_permanent ? QStringLiteral("Deletes permanently")
                                       : QStringLiteral("Moves to the %1").arg(qtext(TRASH_NAME));
    if (view.operation_label) {
        next.clear_label = qtext(*view.operation_label);
        next.clear_enabled = false;
    } else {
        next.clear_label =
            QStringLiteral("Clear %1").arg(qtext(format_size(count > 0 ? bytes : 0)));
        next.clear_enabled = count > 0 && !view.scanning;
    }
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void FooterArea::clear() {
    bridge_.act([this](Vornix& view) {
        if (fields_.clear_enabled) on_clear(view);
    });
}

}  // namespace vornix

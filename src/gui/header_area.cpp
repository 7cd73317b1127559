#include "gui/header_area.hpp"

#include <QVariantMap>

#include "app/chip_commands.hpp"
#include "app/keyboard.hpp"
#include "app/scan_control.hpp"
#include "app/settings_commands.hpp"
#include "common/display_text.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "view/filter_chip.hpp"

namespace vornix {

namespace {

QString grouped_digits(std::uint64_t value) {
    std::string digits = std::to_string(value);
    for (std::size_t at = digits.size(); at > 3;) {
        at -= 3;
        digits.insert(at, ",");
    }
    return qtext(digits);
}

}  // namespace

HeaderArea::HeaderArea(Bridge& bridge) : BridgeArea(bridge) {}

void HeaderArea::refresh(const Vornix& view, const Palette&) {
    Fields next;
    next.search_mode = view.search_mode;
    next.scanning = view.scanning;
    next.scan_enabled = !view.operation_label.has_value();
    next.settings_open = view.settings_open;
    next.query = qtext(view.query);
    if (view.editing_chip) {
        next.text_mode = EditingChip;
    } else if (!view.query.empty() || !view.chips.empty()) {
        next.text_mode = Typed;
    } else {
        next.text_mode = Placeholder;
    }
    if (view.scanning) {
        next.status =
            QStringLiteral("Scanning · %1 folders").arg(grouped_digits(view.folders_scanned));
    } else if (!view.items.empty()) {
        std::uint64_t count = 0;
        std::uint64_t bytes = 0;
        for (const std::size_t index : listed_item_indices(view.list_rows)) {
            ++count;
            bytes += view.items[index].item.size;
        }
        next.status = QStringLiteral("%1 · %2").arg(count).arg(qtext(format_size(bytes)));
    }
    next.hint = view.search_mode ? EscBadge : (view.chips.empty() ? FindBadge : ClearButton);
    for (std::size_t i = 0; i < view.chips.size(); ++i) {
        const bool edited = view.editing_chip == i;
        QVariantMap chip;
        chip.insert(QStringLiteral("value"), qtext(criteria_text(view.chips[i])));
        chip.insert(QStringLiteral("kind"), qtext(chip_kind_name(chip_kind(view.chips[i]))));
        chip.insert(QStringLiteral("editing"), edited);
        chip.insert(QStringLiteral("typed"), edited && !view.query.empty());
        next.chips.push_back(chip);
    }
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void HeaderArea::toggleSearch() {
    bridge_.act([](Vornix& view) { toggle_search(view); });
}

void HeaderArea::editChip(int index) {
    if (index < 0) return;
    bridge_.act([index](Vornix& view) { edit_chip_at(view, static_cast<std::size_t>(index)); });
}

void HeaderArea::removeChip(int index) {
    if (index < 0) return;
    bridge_.act([index](Vornix& view) { remove_chip_at(view, static_cast<std::size_t>(index)); });
}

void HeaderArea::clearFilters() {
    bridge_.act([](Vornix& view) { clear_filters(view); });
}

void HeaderArea::toggleSettings() {
    bridge_.act([](Vornix& view) { toggle_settings_page(view); });
}

void HeaderArea::scan() {
    bridge_.act([this](Vornix& view) {
        // Bound only while the button is drawn enabled.
        if (fields_.scan_enabled && !fields_.scanning) scan_all_drives(view);
    });
}

void HeaderArea::stop() {
    bridge_.act([this](Vornix& view) {
        if (fields_.scanning) stop_scan(view);
    });
}

}  // namespace vornix

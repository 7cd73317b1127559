/*
 * Translates the header's view data into values QML can read: enums become this area's own, and
 * palette slots become colours. The result is compared as one record, and `changed` follows only
 * on a difference. Presses return through `act`; scan and stop also check the stored record, so
 * they follow the button as last drawn.
 */
#include "gui/header_area.hpp"

#include "app/chip_commands.hpp"
#include "app/scan_control.hpp"
#include "app/settings_commands.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "gui/theme_area.hpp"
#include "view/header_bar_view.hpp"
#include "view/main_view_inputs.hpp"

namespace vornix {

HeaderArea::HeaderArea(Bridge& bridge) : BridgeArea(bridge) {}

// Builds a fixed table that depends on no frame. Three entries are maps with a glyph and a name,
// but `restore` is a bare string, so QML must read it differently.
QVariantMap HeaderArea::window_buttons() {
    const auto button = [](const WindowButtonTexts& texts) {
        return QVariantMap{{QStringLiteral("glyph"), qtext(texts.glyph)},
                           {QStringLiteral("name"), qtext(texts.name)}};
    };
    return {{QStringLiteral("close"), button(CLOSE_BUTTON)},
            {QStringLiteral("minimise"), button(MINIMISE_BUTTON)},
            {QStringLiteral("maximise"), button(MAXIMISE_BUTTON)},
            {QStringLiteral("restore"), qtext(RESTORE_BUTTON_NAME)}};
}

void HeaderArea::refresh(const Vornix& view, const Palette& palette) {
    const HeaderBarView shown = header_bar_view(header_bar_inputs(view));
    Fields next;
    // The scanning state is derived from the button's id, so `scan` and `stop` below depend on
    // that id staying "stop".
    next.scanning = shown.button_id == "stop";
    next.settings_open = shown.settings_underlined;
    next.query = qtext(view.query);
    // No case has a default, so a mode added to the view's enum needs its own case here, or the
    // field keeps its initial value.
    switch (shown.text_mode) {
        case SearchTextMode::EditingChip:
            next.text_mode = EditingChip;
            break;
        case SearchTextMode::Typed:
            next.text_mode = Typed;
            break;
        case SearchTextMode::Placeholder:
            next.text_mode = Placeholder;
            break;
    }
    next.status = qtext(shown.status);
    switch (shown.hint) {
        case SearchHint::EscBadge:
            next.hint = EscBadge;
            break;
        case SearchHint::ClearFilters:
            next.hint = ClearButton;
            break;
        case SearchHint::CommandF:
            next.hint = FindBadge;
            break;
    }
    next.hint_text = qtext(shown.hint_text);
    next.title = qtext(shown.title);
    next.settings_label = qtext(shown.settings_label);
    next.search_mark = qtext(shown.search_mark);
    // Colours are resolved before the comparison, so a palette change alone is enough to notify
    // QML.
    next.settings_colour = slot_colour(palette, shown.settings_colour);
    next.search_border = slot_colour(palette, shown.search_border);
    next.button_id = qtext(shown.button_id);
    next.button_label = qtext(shown.button_label);
    next.button_primary = shown.button_primary;
    next.button_enabled = shown.button_enabled;
    // In typed mode the text is already in `query`; this stays empty, so it adds no difference of
    // its own.
    if (shown.text_mode != SearchTextMode::Typed) next.placeholder_text = qtext(shown.text);
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void HeaderArea::toggleSearch() {
    bridge_.act([](Vornix& view) { toggle_search(view); });
}

void HeaderArea::editChip(int index) {
    // A negative index would turn into a huge one in the cast below.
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

// A press that arrives just after a scan began does nothing: `act` applies the pending frame
// first, `scanning` becomes true, and the check fails.
void HeaderArea::scan() {
    bridge_.act([this](Vornix& view) {
        // Bound only while the button is drawn enabled.
        if (fields_.button_enabled && !fields_.scanning) scan_all_drives(view);
    });
}

// The reverse check: once a frame has shown the scan as ended, a late press no longer reaches
// `stop_scan`.
void HeaderArea::stop() {
    bridge_.act([this](Vornix& view) {
        if (fields_.scanning) stop_scan(view);
    });
}

}  // namespace vornix

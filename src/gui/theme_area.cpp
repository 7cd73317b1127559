/*
 * Converts palette colours to the QColor values QML reads, and keeps the frame's palette and dark
 * flag, announcing them with a single signal when replace reports a change.
 */
#include "gui/theme_area.hpp"

#include <QGuiApplication>
#include <QScreen>

#include "gui/qt_text.hpp"
#include "view/widget_looks.hpp"

namespace vornix {

// fromHslF takes each part as a fraction from 0 to 1, so a hue of 0.5 means 180 degrees.
QColor to_qcolor(const Hsla& colour) {
    return QColor::fromHslF(colour.h, colour.s, colour.l, colour.a);
}

QColor slot_colour(const Palette& palette, PaletteSlot slot) {
    return to_qcolor(palette_colour(palette, slot));
}

QColor slot_colour(const Palette& palette, SlotTint tint) {
    return to_qcolor(tint_colour(palette, tint));
}

qreal ThemeArea::points_per_pixel() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    // At 96 dpi this gives 0.75, so 16 pixels become 12 points. The fallback avoids dividing by
    // zero.
    return 72.0 / (dpi > 0 ? dpi : 96.0);
}

QStringList ThemeArea::checkbox_glyphs() {
    // Read by every checkbox as rows come and go, so made once.
    static const QStringList glyphs = [] {
        QStringList made;
        for (const CheckboxState state :
             {CheckboxState::Unchecked, CheckboxState::Checked, CheckboxState::Partial}) {
            made.push_back(qtext(checkbox_look(state).glyph));
        }
        return made;
    }();
    return glyphs;
}

ThemeArea::ThemeArea(Bridge& bridge) : BridgeArea(bridge) {
    bool dark = false;
    // Gives bindings a light palette to read before the first refresh.
    fields_.palette = theme_palette("light", WindowAppearance::Light, dark);
}

void ThemeArea::refresh(const Vornix& view, const Palette& palette) {
    if (replace(fields_, Fields{view.dark, palette})) Q_EMIT changed();
}

}  // namespace vornix

#pragma once
// The frame's palette as QML colours, and whether the theme in effect is dark. Owned by the
// bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QStringList>

#include "gui/bridge_area.hpp"
#include "view/palette_slot.hpp"

namespace vornix {

// The components go to QColor::fromHslF, which takes each as a fraction from 0 to 1, so a hue of
// 0.5 means 180 degrees.
QColor to_qcolor(const Hsla& colour);
// The colour a view names by its slot, in the frame's palette.
QColor slot_colour(const Palette& palette, PaletteSlot slot);
QColor slot_colour(const Palette& palette, SlotTint tint);

class ThemeArea : public BridgeArea {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor panel READ panel NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor textMuted READ text_muted NOTIFY changed)
    Q_PROPERTY(QColor textFaint READ text_faint NOTIFY changed)
    Q_PROPERTY(QColor divider READ divider NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor hover READ hover NOTIFY changed)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY changed)
    Q_PROPERTY(QColor green READ green NOTIFY changed)
    Q_PROPERTY(QColor yellow READ yellow NOTIFY changed)
    Q_PROPERTY(QColor red READ red NOTIFY changed)
    Q_PROPERTY(qreal pointsPerPixel READ points_per_pixel CONSTANT)
    // The tri-state checkbox's glyph by its state (0 unchecked, 1 checked, 2 partly checked).
    Q_PROPERTY(QStringList checkboxGlyphs READ checkbox_glyphs CONSTANT)

  public:
    explicit ThemeArea(Bridge& bridge);
    void refresh(const Vornix& view, const Palette& palette) override;

    int revision() const { return revision_; }
    bool dark() const { return fields_.dark; }
    QColor background() const { return to_qcolor(fields_.palette.background); }
    QColor panel() const { return to_qcolor(fields_.palette.panel); }
    QColor text() const { return to_qcolor(fields_.palette.text); }
    QColor text_muted() const { return to_qcolor(fields_.palette.text_muted); }
    QColor text_faint() const { return to_qcolor(fields_.palette.text_faint); }
    QColor divider() const { return to_qcolor(fields_.palette.divider); }
    QColor border() const { return to_qcolor(fields_.palette.border); }
    QColor hover() const { return to_qcolor(fields_.palette.hover); }
    QColor highlight() const { return to_qcolor(fields_.palette.highlight); }
    QColor green() const { return to_qcolor(fields_.palette.green); }
    QColor yellow() const { return to_qcolor(fields_.palette.yellow); }
    QColor red() const { return to_qcolor(fields_.palette.red); }
    // Font sizes are given in logical pixels, some fractional; Qt takes fractions in points.
    qreal points_per_pixel() const;
    static QStringList checkbox_glyphs();

  Q_SIGNALS:
    // Shared by every property except pointsPerPixel, so one changed colour makes QML read all of
    // them again.
    void changed();

  private:
    // Dark flag and palette are compared and replaced as one value. A member added here joins the
    // comparison by itself through the defaulted operator, provided its type can be compared.
    struct Fields {
        bool dark = false;
        Palette palette;
        bool operator==(const Fields&) const = default;
    };
    Fields fields_;
};

}  // namespace vornix

#pragma once
// The filter editor panel's drop shadow: two soft layers under a rounded rectangle, drawn into
// an image that reaches PANEL_SHADOW_REACH beyond the panel on every side. The layers are
// those of a 2D canvas shadow (a rounded rectangle filled black, blurred by three passes of a
// square box filter, tinted by the shadow colour), computed with running sums over a shape cut
// down to its corners, so that a new panel size costs about a millisecond. QML asks for
// it as "image://panel-shadow/{width}x{height}r{radius}"; the provider keeps the images it
// made, as the editor's panel takes only a few heights at a given width. Any thread.

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>

namespace vornix {

inline constexpr int PANEL_SHADOW_REACH = 40;
inline constexpr char PANEL_SHADOW_PROVIDER[] = "panel-shadow";
// Every height of the widest panel, about 1.7 MB each.
inline constexpr qsizetype PANEL_SHADOW_CACHE_BYTES = 12 * 1024 * 1024;

// The shadow of a panel of `panel` size and corner `radius`, in an image of `panel` grown by
// the reach on every side; the panel's own area is not left clear. Empty for an empty panel.
QImage panel_shadow_image(QSize panel, int radius);

class PanelShadowProvider : public QQuickImageProvider {
  public:
    PanelShadowProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

  private:
    QMutex mutex_;
    QCache<QString, QImage> made_;  // costs in bytes
};

}  // namespace vornix

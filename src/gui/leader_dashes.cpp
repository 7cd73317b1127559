#include "gui/leader_dashes.hpp"

#include <QColor>

namespace vornix {

LeaderDashesProvider::LeaderDashesProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage LeaderDashesProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    QImage tile;
    // Qt reads "#" and hex digits only, so no sign, space or prefix gets through.
    const QColor colour = id.size() == 6 ? QColor::fromString(u'#' + id) : QColor();
    if (colour.isValid()) {
        tile = QImage(LEADER_DASH + LEADER_GAP, 1, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        for (int x = 0; x < LEADER_DASH; ++x) tile.setPixel(x, 0, colour.rgb());
    }
    if (size != nullptr) *size = tile.size();
    return tile;
}

}  // namespace vornix

#include "gui/leader_dashes.hpp"

namespace vornix {

namespace {

int hex_digit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

}  // namespace

LeaderDashesProvider::LeaderDashesProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage LeaderDashesProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    QImage tile;
    bool read = id.size() == 6;
    QRgb rgb = 0;
    for (const QChar c : id) {
        const int digit = hex_digit(c);
        read = read && digit >= 0;
        rgb = rgb << 4 | static_cast<QRgb>(digit & 0xf);
    }
    if (read) {
        tile = QImage(LEADER_DASH + LEADER_GAP, 1, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        for (int x = 0; x < LEADER_DASH; ++x)
            tile.setPixel(x, 0, qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    }
    if (size != nullptr) *size = tile.size();
    return tile;
}

}  // namespace vornix

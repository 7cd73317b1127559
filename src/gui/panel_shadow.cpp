#include "gui/panel_shadow.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace vornix {

namespace {

struct Layer {
    int spread;
    int offset_y;
    int blur;
};

// Black at 10 % alpha: offset 0 10, blur 15, spread -3; offset 0 4, blur 6, spread -4.
constexpr Layer LAYERS[] = {{-3, 10, 15}, {-4, 4, 6}};

// One pass of a (2r+1)-square box filter over the alpha plane, samples outside the image
// counting as zero and the sum rounded once, as a canvas blur does. The window sums are
// exact integers, so taking them row by row and then column by column changes no value.
void box_pass(std::vector<int>& alpha, int width, int height, int radius) {
    const double weight = 1.0 / ((2 * radius + 1) * (2 * radius + 1));
    std::vector<int> rows(alpha.size());
    for (int y = 0; y < height; ++y) {
        const int* in = &alpha[static_cast<std::size_t>(y) * width];
        int* out = &rows[static_cast<std::size_t>(y) * width];
        int sum = 0;
        for (int x = 0; x < std::min(radius, width); ++x) sum += in[x];
        for (int x = 0; x < width; ++x) {
            if (x + radius < width) sum += in[x + radius];
            if (x - radius - 1 >= 0) sum -= in[x - radius - 1];
            out[x] = sum;
        }
    }
    std::vector<int> column(static_cast<std::size_t>(height));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) column[y] = rows[static_cast<std::size_t>(y) * width + x];
        int sum = 0;
        for (int y = 0; y < std::min(radius, height); ++y) sum += column[y];
        for (int y = 0; y < height; ++y) {
            if (y + radius < height) sum += column[y + radius];
            if (y - radius - 1 >= 0) sum -= column[y - radius - 1];
            alpha[static_cast<std::size_t>(y) * width + x] = qRound(sum * weight);
        }
    }
}

void draw_layer(QPainter& canvas, QSize panel, int radius, const Layer& layer) {
    const QRectF shape(PANEL_SHADOW_REACH - layer.spread,
                       PANEL_SHADOW_REACH - layer.spread + layer.offset_y,
                       panel.width() + 2 * layer.spread, panel.height() + 2 * layer.spread);
    if (shape.width() <= 0 || shape.height() <= 0) return;
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    path.closeSubpath();
    const qreal blur = layer.blur;
    const QRect bounds =
        path.boundingRect().adjusted(-2 * blur, -2 * blur, 2 * blur, 2 * blur).toAlignedRect();

    QImage shadow(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(0);
    QPainter painter(&shadow);
    painter.setRenderHints(canvas.renderHints());
    painter.translate(-bounds.left(), -bounds.top());
    painter.fillPath(path, Qt::black);
    painter.end();

    const int width = shadow.width();
    const int height = shadow.height();
    std::vector<int> alpha(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shadow.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[static_cast<std::size_t>(y) * width + x] = qAlpha(line[x]);
    }
    const int box = qMax(1, qRound(blur / 2));
    for (int pass = 0; pass < 3; ++pass) box_pass(alpha, width, height, box);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(0, 0, 0, alpha[static_cast<std::size_t>(y) * width + x]);
    }

    painter.begin(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), QColor::fromRgbF(0, 0, 0, 0.1f));
    painter.end();
    canvas.drawImage(bounds.topLeft(), shadow);
}

}  // namespace

QImage panel_shadow_image(QSize panel, int radius) {
    if (panel.isEmpty()) return {};
    QImage image(panel.grownBy(QMargins(PANEL_SHADOW_REACH, PANEL_SHADOW_REACH, PANEL_SHADOW_REACH,
                                        PANEL_SHADOW_REACH)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter canvas(&image);
    canvas.setRenderHint(QPainter::Antialiasing, true);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const Layer& layer : LAYERS) draw_layer(canvas, panel, radius, layer);
    canvas.end();
    return image;
}

PanelShadowProvider::PanelShadowProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PanelShadowProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})r(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(id);
    QImage image;
    if (match.hasMatch()) {
        image = panel_shadow_image(QSize(match.captured(1).toInt(), match.captured(2).toInt()),
                                   match.captured(3).toInt());
    }
    if (size != nullptr) *size = image.size();
    return image;
}

}  // namespace vornix

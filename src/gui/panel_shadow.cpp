#include "gui/panel_shadow.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>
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
// exact integers, so taking them along the rows and then down the columns (both as running
// sums, row by row) changes no value.
void box_pass(std::vector<int>& alpha, int width, int height, int radius) {
    const double weight = 1.0 / ((2 * radius + 1) * (2 * radius + 1));
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    std::vector<int> rows(alpha.size());
    for (int y = 0; y < height; ++y) {
        const int* in = &alpha[at(0, y)];
        int* out = &rows[at(0, y)];
        int sum = 0;
        for (int x = 0; x < std::min(radius, width); ++x) sum += in[x];
        for (int x = 0; x < width; ++x) {
            if (x + radius < width) sum += in[x + radius];
            if (x - radius - 1 >= 0) sum -= in[x - radius - 1];
            out[x] = sum;
        }
    }
    std::vector<int> columns(static_cast<std::size_t>(width), 0);
    const auto add_row = [&](int y, int sign) {
        const int* row = &rows[at(0, y)];
        for (int x = 0; x < width; ++x) columns[x] += sign * row[x];
    };
    for (int y = 0; y < std::min(radius, height); ++y) add_row(y, 1);
    for (int y = 0; y < height; ++y) {
        if (y + radius < height) add_row(y + radius, 1);
        if (y - radius - 1 >= 0) add_row(y - radius - 1, -1);
        int* out = &alpha[at(0, y)];
        for (int x = 0; x < width; ++x) out[x] = qRound(columns[x] * weight);
    }
}

// The tinted, blurred shadow of `path` in an image of `size` placed at `origin`.
QImage layer_image(QSize size, QPoint origin, const QPainterPath& path, int box,
                   QPainter::RenderHints hints) {
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(0);
    QPainter painter(&shadow);
    painter.setRenderHints(hints);
    painter.translate(-origin.x(), -origin.y());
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
    return shadow;
}

QPainterPath rounded(const QRectF& shape, int radius) {
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    path.closeSubpath();
    return path;
}

void draw_layer(QPainter& canvas, QSize panel, int radius, const Layer& layer) {
    const QRectF shape(PANEL_SHADOW_REACH - layer.spread,
                       PANEL_SHADOW_REACH - layer.spread + layer.offset_y,
                       panel.width() + 2 * layer.spread, panel.height() + 2 * layer.spread);
    if (shape.width() <= 0 || shape.height() <= 0) return;
    const qreal blur = layer.blur;
    const int box = qMax(1, qRound(blur / 2));
    const QRect bounds = rounded(shape, radius)
                             .boundingRect()
                             .adjusted(-2 * blur, -2 * blur, 2 * blur, 2 * blur)
                             .toAlignedRect();

    // Three passes carry a sample 3 * box rows (or columns), so the rows whose samples all come
    // from the shape's straight stretch (clear of the corners) are alike, and so are the columns.
    // The shadow of a shape shorter and narrower by all but one of them, with that row and
    // that column repeated, is the same image at a fraction of the work.
    const auto spare = [&](qreal low, qreal high, int origin, int& first_alike) {
        first_alike = qCeil(low) - origin + radius + 1 + 3 * box;
        const int last = qFloor(high) - origin - radius - 1;
        return std::max(0, last - 3 * box - 1 - first_alike);
    };
    int first_row = 0;
    int first_column = 0;
    const int rows = spare(shape.top(), shape.bottom(), bounds.top(), first_row);
    const int columns = spare(shape.left(), shape.right(), bounds.left(), first_column);
    const QImage short_shadow = layer_image(bounds.size() - QSize(columns, rows), bounds.topLeft(),
                                            rounded(shape.adjusted(0, 0, -columns, -rows), radius),
                                            box, canvas.renderHints());
    if (rows == 0 && columns == 0) {
        canvas.drawImage(bounds.topLeft(), short_shadow);
        return;
    }
    QImage shadow(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    const int head =
        std::min(first_column + 1, short_shadow.width());  // columns copied as they are
    const int tail = short_shadow.width() - head;
    for (int y = 0; y < shadow.height(); ++y) {
        const int from = y <= first_row ? y : std::max(first_row, y - rows);
        const auto* in = reinterpret_cast<const QRgb*>(short_shadow.constScanLine(from));
        auto* out = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        std::copy(in, in + head, out);
        std::fill(out + head, out + head + columns, in[head - 1]);
        std::copy(in + head, in + head + tail, out + head + columns);
    }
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

PanelShadowProvider::PanelShadowProvider()
    : QQuickImageProvider(QQuickImageProvider::Image), made_(PANEL_SHADOW_CACHE_BYTES) {}

QImage PanelShadowProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})r(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(id);
    QImage image;
    if (match.hasMatch()) {
        const QMutexLocker lock(&mutex_);
        if (const QImage* made = made_.object(id)) {
            image = *made;
        } else {
            image = panel_shadow_image(QSize(match.captured(1).toInt(), match.captured(2).toInt()),
                                       match.captured(3).toInt());
            if (!image.isNull()) made_.insert(id, new QImage(image), image.sizeInBytes());
        }
    }
    if (size != nullptr) *size = image.size();
    return image;
}

}  // namespace vornix

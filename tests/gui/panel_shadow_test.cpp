#include <gtest/gtest.h>

#include "gui/panel_shadow.hpp"
#include "gui_harness.hpp"

namespace vornix::test {
namespace {

// The shadow as a 2D canvas paints it: the shapes drawn far to the left and only their
// shadows thrown back under the panel. The made image must draw the same pixels.
constexpr char CANVAS_SHADOW[] = R"(
    Canvas {
        readonly property int reach: 40
        readonly property int away: 10000
        property real panelWidth
        property real panelHeight
        property real radius: 12
        width: panelWidth + 2 * reach
        height: panelHeight + 2 * reach
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const layer = (spread, offsetY, blur) => {
                ctx.save();
                ctx.shadowColor = Qt.rgba(0, 0, 0, 0.1);
                ctx.shadowOffsetX = away;
                ctx.shadowOffsetY = offsetY;
                ctx.shadowBlur = blur;
                ctx.fillStyle = "black";
                ctx.beginPath();
                ctx.roundedRect(reach - spread - away, reach - spread,
                                panelWidth + 2 * spread, panelHeight + 2 * spread,
                                radius, radius);
                ctx.fill();
                ctx.restore();
            };
            layer(-3, 10, 15);
            layer(-4, 4, 6);
        }
    })";

constexpr char MADE_SHADOW[] = R"(
    Image {
        property real panelWidth
        property real panelHeight
        property real radius: 12
        source: panelWidth > 0 && panelHeight > 0
            ? "image://panel-shadow/%1x%2r%3".arg(panelWidth).arg(panelHeight).arg(radius) : ""
        asynchronous: false
    })";

TEST(PanelShadow, DrawsWhatTheCanvasShadowDrewAtEveryPanelSize) {
    start_gui_world();
    // The editor's panel with no rows and with the most, at its narrowest and widest, at a
    // whole and at a half pixel.
    const int widths[] = {484, 760};
    const int heights[] = {138, 422};
    for (const qreal x : {50.0, 50.5}) {
        // The panel's background colour.
        OneItemScene canvas(CANVAS_SHADOW, x, "#eff1f5");
        OneItemScene made(MADE_SHADOW, x, "#eff1f5");
        for (const int width : widths) {
            for (const int height : heights) {
                const QImage expected =
                    canvas.draw({{"panelWidth", width}, {"panelHeight", height}});
                const QImage actual = made.draw({{"panelWidth", width}, {"panelHeight", height}});
                ASSERT_EQ(expected.size(), actual.size());
                EXPECT_TRUE(expected == actual)
                    << "panel " << width << " x " << height << " at x " << x;
            }
        }
    }
}

TEST(PanelShadow, AnEmptyPanelOrAnAddressOfAnotherShapeGivesNoImage) {
    EXPECT_TRUE(panel_shadow_image(QSize(0, 100), 12).isNull());
    PanelShadowProvider provider;
    QSize size(-1, -1);
    for (const char* id : {"724", "724x-5r12", "ax10r1", "724x422r12 "}) {
        EXPECT_TRUE(provider.requestImage(QLatin1String(id), &size, {}).isNull()) << id;
        EXPECT_EQ(size, QSize(0, 0)) << id;
    }
    EXPECT_EQ(provider.requestImage(QStringLiteral("724x422r12"), &size, {}).size(),
              QSize(804, 502));
}

}  // namespace
}  // namespace vornix::test

#include <gtest/gtest.h>

#include "gui/leader_dashes.hpp"
#include "gui_harness.hpp"

namespace vornix::test {
namespace {

// The leader as a row of dash items, cut at the line's end.
constexpr char DASH_ITEMS[] = R"(
    Item {
        clip: true
        Row {
            anchors.bottom: parent.bottom
            spacing: 3
            Repeater {
                model: Math.ceil(parent.parent.width / 6)
                Rectangle { width: 3; height: 1; color: "#8c8fa1" }
            }
        }
    })";

// The leader as the window draws it.
constexpr char DASH_TILE[] = R"(
    Item {
        Image {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            fillMode: Image.TileHorizontally
            horizontalAlignment: Image.AlignLeft
            smooth: false
            source: "image://leader-dashes/8c8fa1"
        }
    })";

TEST(LeaderDashes, DrawWhatARowOfDashItemsDrewAtEveryWidthAndPlace) {
    start_gui_world();
    for (const qreal x : {50.0, 50.5, 50.25}) {
        OneItemScene items(DASH_ITEMS, x, "#e6e9ef");
        OneItemScene tile(DASH_TILE, x, "#e6e9ef");
        // The shortest leader, whole dashes, a dash cut short, a gap cut short, part pixels.
        // (A line half a pixel down is one row of dashes; the dash items drew two.)
        for (const qreal width : {12.0, 99.0, 100.0, 103.0, 100.5, 257.25}) {
            const QImage expected = items.draw({{"width", width}, {"height", 12}});
            const QImage actual = tile.draw({{"width", width}, {"height", 12}});
            ASSERT_EQ(expected.size(), actual.size());
            EXPECT_TRUE(expected == actual) << "width " << width << " at x " << x;
        }
    }
}

TEST(LeaderDashes, OnlySixHexDigitsNameATile) {
    LeaderDashesProvider provider;
    QSize size(-1, -1);
    for (const char* id : {"", "8c8fa", "8c8fa1ff", "+c8fa1", "0x8fa1", "8c8fg1", " 8c8fa"}) {
        EXPECT_TRUE(provider.requestImage(QLatin1String(id), &size, {}).isNull()) << id;
        EXPECT_EQ(size, QSize(0, 0)) << id;
    }
    const QImage tile = provider.requestImage(QStringLiteral("8C8fa1"), &size, {});
    ASSERT_EQ(size, QSize(6, 1));
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(tile.pixel(x, 0), x < 3 ? 0xff8c8fa1u : 0u) << x;
    }
}

}  // namespace
}  // namespace vornix::test

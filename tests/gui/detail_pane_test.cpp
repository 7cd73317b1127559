#include <gtest/gtest.h>

#include <QQuickItem>
#include <string>

#include "gui_harness.hpp"
#include "view/window_layout.hpp"

namespace vornix::test {
namespace {

QRectF scene_rect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool contains(const QRectF& outer, const QRectF& inner) {
    // Layouts place items at fractions of a pixel.
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

// The visible items under `item` that stick out of `bounds`, by name or type; what lies inside
// a clipping item is only drawn within that item, which must itself fit.
void items_outside(const QQuickItem* item, const QRectF& bounds, std::vector<std::string>& out) {
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->width() <= 0 || child->height() <= 0) continue;
        if (!contains(bounds, scene_rect(child))) {
            out.push_back(child->objectName().isEmpty() ? child->metaObject()->className()
                                                        : child->objectName().toStdString());
        }
        if (!child->clip()) items_outside(child, bounds, out);
    }
}

// At the smallest window, a long title or path never pushes the detail pane's actions out of
// the pane: they stay at its bottom, where clicks reach them, and the facts above give way.
TEST(DetailPane, KeepsItsActionsInReachAtTheSmallestWindow) {
    struct Case {
        const char* name;
        std::string folders;  // the folders between the scanned one and the project
        std::string project;
    };
    // Names of 200 bytes, then one that brings the find's path to 4,000 bytes.
    std::string deep;
    for (int i = 0; i < 19; ++i) deep += std::string(200, static_cast<char>('a' + i)) + "/";
    const std::size_t rest = 4000 - (TempDir().path().size() + 1 + deep.size() + 17);
    deep += std::string(rest, 'z');
    const std::string long_name =
        "customer-analytics-platform-frontend-monorepo-with-shared-design-tokens-and-"
        "storybook-documentation-site-2024-edition";
    for (const Case& c : {Case{"120-character project name", "", long_name},
                          Case{"4,000-byte path", deep, "app"}}) {
        SCOPED_TRACE(c.name);
        reset_app_folder();
        TempDir root;
        make_node_project(c.folders.empty() ? root.path() : root / c.folders, c.project, 2, 90);
        OpenWindow window({root.path()});
        ASSERT_TRUE(window.wait_for_scan());
        ASSERT_EQ(window.view().items.size(), 1u);
        if (!c.folders.empty()) {
            EXPECT_EQ(window.view().items[0].item.path.size(), 4000u);
        }
        const QSize smallest(MIN_WINDOW_SIZE.width, MIN_WINDOW_SIZE.height);
        window.window().resize(smallest);
        settle(std::chrono::milliseconds(100));
        ASSERT_EQ(window.window().size(), smallest);

        const QQuickItem* pane = window.find("detail");
        ASSERT_NE(pane, nullptr);
        const QRectF bounds = scene_rect(pane);
        EXPECT_LE(bounds.bottom(), scene_rect(window.find("footer")).top());
        std::vector<std::string> outside;
        items_outside(pane, bounds, outside);
        EXPECT_EQ(outside, std::vector<std::string>{});

        // The facts scroll when they do not fit; their last line can be brought into view.
        QQuickItem* about = window.find("detail-about");
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(about->clip());
        const qreal overflow = about->property("contentHeight").toReal() - about->height();
        if (c.folders.empty()) {
            EXPECT_GT(overflow, 0);
        }
        if (overflow > 0) {
            about->setProperty("contentY", overflow);
            settle();
            EXPECT_TRUE(contains(scene_rect(about), scene_rect(window.find("detail-drive"))));
        }

        // The actions take clicks.
        ASSERT_TRUE(window.view().items[0].checked);
        window.click(QStringLiteral("a-sel"));
        EXPECT_FALSE(window.view().items[0].checked);
        window.click(QStringLiteral("a-keep"));
        EXPECT_EQ(window.view().settings.keep.size(), 1u);
        EXPECT_TRUE(window.find("a-reveal") != nullptr);
    }
}

}  // namespace
}  // namespace vornix::test

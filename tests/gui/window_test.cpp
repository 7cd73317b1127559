#include <gtest/gtest.h>

#include <QGuiApplication>

#include "gui_harness.hpp"

namespace vornix::test {
namespace {

TEST(Window, OpensOnTheIntroWithTheMainViewFocused) {
    reset_app_folder();
    OpenWindow window;
    EXPECT_EQ(window.window().title(), QStringLiteral("Vornix"));
    EXPECT_EQ(window.window().size(), QSize(1200, 800));
    EXPECT_EQ(window.window().minimumSize(), QSize(960, 580));
    EXPECT_TRUE(window.window().flags().testFlag(Qt::FramelessWindowHint));
    ASSERT_NE(window.find("intro"), nullptr);
    EXPECT_NE(window.find("w-scan"), nullptr);
    EXPECT_EQ(window.find("footer"), nullptr);
    EXPECT_EQ(window.find("header")->height(), 76);
    ASSERT_NE(window.window().activeFocusItem(), nullptr);
    EXPECT_EQ(window.window().activeFocusItem()->objectName(), QStringLiteral("main"));
    const QQuickItem* close = window.find("window-close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->mapToScene(QPointF(0, 0)), QPointF(18, 22));
}

}  // namespace
}  // namespace vornix::test

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>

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

namespace vornix::test {
namespace {

TEST(Window, ScansTheFolderGivenAtStart) {
    reset_app_folder();
    TempDir root;
    make_node_project(root.path(), "shop", 3, 90);
    make_node_project(root.path(), "blog", 2, 1);
    OpenWindow window({root.path()});
    EXPECT_TRUE(window.view().scanning || window.view().last_scan_duration.has_value());
    ASSERT_TRUE(window.wait_for_scan());
    EXPECT_EQ(window.view().items.size(), 2u);
    QQmlExpression expr(
        window.engine().rootContext(), window.find("intro"),
        "App.body.page + ' ' + BodyArea.Intro + ' ' + App.body.revision + ' ' + App.frames");
    const int id = qmlTypeId("Vornix", 1, 0, "App");
    std::printf("id %d single %p bridge %p\n", id,
                (void*)window.engine().singletonInstance<QObject*>(id), (void*)&window.bridge());
    std::printf("page %d frames %d intro %p lines %p\n", window.bridge().body()->page(),
                window.bridge().frames(), (void*)window.find("intro"), (void*)window.find("lines"));
}

}  // namespace
}  // namespace vornix::test

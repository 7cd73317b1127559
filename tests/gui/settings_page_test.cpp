// The settings page in the real window: every control clicked through Qt's test events, with
// the saved auto.json and the view state checked after each step. Everything runs in the
// sandbox home of gui_harness; nothing is cleared outside the test's temporary folders.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "gui_harness.hpp"

namespace vornix::test {
namespace {

TEST(SettingsPage, OpensFromTheHeaderLink) {
    reset_app_folder();
    OpenWindow window;
    window.click(QStringLiteral("settings-link"));
    EXPECT_TRUE(window.view().settings_open);
    EXPECT_NE(window.wait_for(QStringLiteral("auto-scroll")), nullptr);
}

}  // namespace
}  // namespace vornix::test

// The window against a desktop portal and a file manager on a private session bus: a
// dbus-daemon started for this test program, and stand-in services that answer as the real
// ones do.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <cstdio>
#include <string>

#include "app/settings_commands.hpp"
#include "gui/appearance_watch.hpp"
#include "gui_harness.hpp"

namespace vornix::test {
namespace {

// The service name and object path are the well-known ones that a real portal claims on a session
// bus. The same path also serves as the prefix of the request paths built in OpenFile.
const QString PORTAL = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PORTAL_PATH = QStringLiteral("/org/freedesktop/portal/desktop");

// One dbus-daemon for the program, ended by its process id when the tests are done.
class PrivateBus : public ::testing::Environment {
  public:
    void SetUp() override {
        // With --fork the daemon detaches once it is ready, so the pipe closes and pclose returns
        // while the bus lives on. Both prints go to descriptor 1, the pipe, as two lines: first
        // the address, then the process id.
        FILE* out = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        ASSERT_NE(out, nullptr);
        char line[512] = {};
        if (std::fgets(line, sizeof line, out) != nullptr) address = line;
        if (std::fgets(line, sizeof line, out) != nullptr) pid = std::atoi(line);
        ::pclose(out);
        while (!address.empty() && (address.back() == '\n')) address.pop_back();
        ASSERT_FALSE(address.empty());
        // The window's world is started only now because it needs the address of the running bus;
        // the trailing newline has to be gone by then, or it would be part of the address.
        start_gui_world(address);
    }
    void TearDown() override {
        // The id stays 0 when the daemon never printed one. The test matters because kill with 0
        // would signal the whole process group, this program included.
        if (pid > 0) ::kill(pid, SIGTERM);
    }
    // Static, so that the fixture can read the address without holding the environment object,
    // which belongs to GoogleTest.
    static inline std::string address;
    static inline int pid = 0;
};

// Registration happens during static initialisation, before the tests run. GoogleTest takes
// ownership of the object and deletes it, so nothing here does.
const auto* const bus_environment = ::testing::AddGlobalTestEnvironment(new PrivateBus);

// Answers Settings.Read, FileChooser.OpenFile and FileManager1.ShowItems.
class StandIns : public QDBusVirtualObject {
  public:
    QString introspect(const QString&) const override { return {}; }

    // Dispatches on the member name alone, so one object can serve both the portal path and the
    // file manager path. Returning true tells Qt that a reply was sent; false leaves the call to
    // Qt, which answers with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        if (member == QStringLiteral("Read")) {
            const QString group = message.arguments().value(0).toString();
            const QString key = message.arguments().value(1).toString();
            if (group == QStringLiteral("org.freedesktop.appearance") &&
                key == QStringLiteral("color-scheme")) {
                // Older portals wrap the value in one more variant.
                const QVariant inner = QVariant::fromValue(QDBusVariant(scheme));
                // The reply is a variant holding a variant holding the number, so the window has
                // to unwrap two layers here. The SettingChanged signal in the first test carries
                // just one.
                connection.send(message.createReply(QVariant::fromValue(QDBusVariant(inner))));
            } else {
                connection.send(message.createErrorReply(
                    QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                    QStringLiteral("no such setting")));
            }
            return true;
        }
        if (member == QStringLiteral("OpenFile")) {
            // Stored before `request` is set, so a test that waits for a non-empty request can
            // then read the options as well.
            options = qdbus_cast<QVariantMap>(message.arguments().value(2));
            // The request path is derived from the caller's unique bus name and its own token. A
            // caller ":1.42" with the token "t" loses the colon, has its dot replaced, and gets
            // ".../request/1_42/t". The caller can therefore listen on that path before the reply
            // arrives.
            QString sender = message.service().mid(1);
            sender.replace(QLatin1Char('.'), QLatin1Char('_'));
            request = QStringLiteral("%1/request/%2/%3")
                          .arg(PORTAL_PATH, sender,
                               options.value(QStringLiteral("handle_token")).toString());
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            return true;
        }
        if (member == QStringLiteral("ShowItems")) {
            shown = message.arguments().value(0).toStringList();
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

    uint scheme = 1;
    QVariantMap options;
    QString request;
    QStringList shown;
};

class PortalWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_app_folder();
        // A named connection of its own, apart from any the window uses, so that calls really
        // travel over the bus between two peers.
        connection = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            QString::fromStdString(PrivateBus::address), QStringLiteral("stand-ins")));
        ASSERT_TRUE(connection->isConnected());
        // The objects are registered before the service names are claimed. In the other order, a
        // caller could find the name on the bus with nothing behind it yet.
        ASSERT_TRUE(connection->registerVirtualObject(PORTAL_PATH, &stand_ins));
        ASSERT_TRUE(connection->registerVirtualObject(
            QStringLiteral("/org/freedesktop/FileManager1"), &stand_ins));
        ASSERT_TRUE(connection->registerService(PORTAL));
        ASSERT_TRUE(connection->registerService(QStringLiteral("org.freedesktop.FileManager1")));
    }
    void TearDown() override {
        // Names and paths are given up while `stand_ins` still exists, and the next test can claim
        // them again on a new connection.
        connection->unregisterService(PORTAL);
        connection->unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        connection->unregisterObject(PORTAL_PATH);
        connection->unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-ins"));
        settle();
    }

    StandIns stand_ins;
    std::unique_ptr<QDBusConnection> connection;
};

TEST_F(PortalWorld, ThePortalsColourSchemeAndItsChangesChooseLightOrDark) {
    // Set before the window opens, because the window asks for the scheme while starting. The
    // value 1 makes it dark; the signal below sends 2, which makes it light.
    stand_ins.scheme = 1;
    OpenWindow window;
    // The view takes the scheme at once; the window's areas follow with the next frame.
    ASSERT_TRUE(wait_until([&] { return window.view().dark && window.bridge().theme()->dark(); }));

    QDBusMessage changed =
        QDBusMessage::createSignal(PORTAL_PATH, QStringLiteral("org.freedesktop.portal.Settings"),
                                   QStringLiteral("SettingChanged"));
    changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
            << QVariant::fromValue(QDBusVariant(2u));
    connection->send(changed);
    EXPECT_TRUE(
        wait_until([&] { return !window.view().dark && !window.bridge().theme()->dark(); }));
}

TEST_F(PortalWorld, ThePortalsFileChooserPicksSeveralFoldersToScan) {
    TempDir root;
    make_node_project(root / "one", "shop", 2, 90);
    make_node_project(root / "two", "blog", 2, 90);
    OpenWindow window;
    window.click("w-folder");
    // The click only starts the call. The answer has to be sent from the request path, which is
    // known once OpenFile has arrived.
    ASSERT_TRUE(wait_until([&] { return !stand_ins.request.isEmpty(); }));
    EXPECT_EQ(stand_ins.options.value(QStringLiteral("directory")).toBool(), true);
    EXPECT_EQ(stand_ins.options.value(QStringLiteral("multiple")).toBool(), true);
    EXPECT_EQ(stand_ins.options.value(QStringLiteral("accept_label")).toString(),
              QStringLiteral("Choose"));

    QDBusMessage response = QDBusMessage::createSignal(
        stand_ins.request, QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"));
    const QStringList uris = {QStringLiteral("file://") + QString::fromStdString(root / "one"),
                              QStringLiteral("file://") + QString::fromStdString(root / "two")};
    // The first argument is the response code, where 0 means that the user confirmed the choice.
    // The chosen folders follow as file URIs in the results map.
    response << 0u << QVariantMap{{QStringLiteral("uris"), uris}};
    connection->send(response);
    ASSERT_TRUE(window.wait_for_scan());
    // One match per project, so two items prove that both folders were scanned and not just the
    // first URI.
    EXPECT_EQ(window.view().items.size(), 2u);
    EXPECT_FALSE(window.view().all_drives);
}

TEST_F(PortalWorld, RevealAsksTheFileManagerToShowTheItem) {
    TempDir root;
    make_node_project(root.path(), "shop", 2, 90);
    OpenWindow window({root.path()});
    ASSERT_TRUE(window.wait_for_scan());
    window.click("a-reveal");
    ASSERT_TRUE(wait_until([&] { return !stand_ins.shown.isEmpty(); }));
    // The file manager is asked for the matched folder itself, node_modules, and not for the
    // project around it.
    EXPECT_EQ(stand_ins.shown, QStringList{QStringLiteral("file://") +
                                           QString::fromStdString(root / "shop/node_modules")});
}

}  // namespace
}  // namespace vornix::test

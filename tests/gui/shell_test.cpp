/*
 * Drives the folder picker, the conversion between file URIs and paths, and the header's double
 * click. The window tests reset the app folder first, open a window, act on it with clicks, and
 * read the outcome from its view state or from the window itself. The picker tests answer Qt's
 * dialog in code by invoking its slots, so no native dialog is needed. The URI test calls the
 * conversion functions directly and needs no window.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "app/settings_commands.hpp"
#include "gui/file_manager.hpp"
#include "gui/folder_picker.hpp"
#include "gui_harness.hpp"

namespace vornix::test {
namespace {

TEST(FolderPicker, WithoutAPortalQtsDialogPicksSeveralFoldersAndTheyAreScanned) {
    reset_app_folder();
    TempDir root;
    make_node_project(root / "one", "shop", 2, 90);
    make_node_project(root / "two", "blog", 2, 90);
    OpenWindow window;
    window.click("w-folder");
    QFileDialog* dialog = wait_for_file_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("Choose"));
    // The dialog holds other list views too, such as its sidebar, so the object name picks the one
    // that lists the folder's contents.
    for (const QListView* list : dialog->findChildren<QListView*>()) {
        if (list->objectName() == QStringLiteral("listView")) {
            EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        }
    }
    dialog->setDirectory(QString::fromStdString(root.path()));
    // The names resolve against the directory set just before, so setDirectory comes first. The
    // quotes are how the dialog's name field separates several entries.
    dialog->selectFile(QStringLiteral("\"one\" \"two\""));
    // QFileDialog declares accept as protected, so it is invoked by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(window.wait_for_scan());
    EXPECT_FALSE(window.view().all_drives);
    // Each chosen folder holds one project, so two finds show that both names came through.
    EXPECT_EQ(window.view().items.size(), 2u);
}

TEST(FolderPicker, ACancelledDialogScansNothing) {
    reset_app_folder();
    OpenWindow window;
    window.click("w-folder");
    QFileDialog* dialog = wait_for_file_dialog();
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "reject");
    settle();
    EXPECT_FALSE(window.view().scanning);
    EXPECT_NE(window.find("intro"), nullptr);
}

TEST(PortalAnswers, OnlyLocalFileUrisBecomePathsWithTheirBytes) {
    EXPECT_EQ(paths_from_uris({"file:///home/ann/code", "file:///tmp/caf%C3%A9"}),
              PickerAnswer(std::vector<Path>{"/home/ann/code", "/tmp/caf\xc3\xa9"}));
    // A name that is not UTF-8 keeps its byte.
    EXPECT_EQ(paths_from_uris({"file:///tmp/%FF"}), PickerAnswer(std::vector<Path>{"/tmp/\xff"}));
    // A NUL would cut the path short: such an answer names nothing.
    EXPECT_EQ(paths_from_uris({"file:///tmp/a%00b"}), std::nullopt);
    // Another scheme gives no answer at all, which differs from an answer with an empty list.
    EXPECT_EQ(paths_from_uris({"https://example.com/x"}), std::nullopt);
    // The way back works on bytes too: the space, the lone 0xFF and the '#', which would otherwise
    // start a fragment, are escaped, while the slashes stay.
    EXPECT_EQ(file_url_of("/tmp/a b/\xff#"), QStringLiteral("file:///tmp/a%20b/%FF%23"));
}

TEST(TitleBar, ADoubleClickOnTheHeaderTogglesMaximised) {
    reset_app_folder();
    OpenWindow window;
    QQuickItem* header = window.find("header");
    ASSERT_NE(header, nullptr);
    // Beside the logo, where no child takes the press.
    const QPoint spot = header->mapToScene(QPointF(220, 30)).toPoint();
    QTest::mouseDClick(&window.window(), Qt::LeftButton, {}, spot);
    // The window system may apply the new state later, so the test polls for it.
    EXPECT_TRUE(wait_until([&] { return window.window().visibility() == QWindow::Maximized; }));
    QTest::mouseDClick(&window.window(), Qt::LeftButton, {}, spot);
    EXPECT_TRUE(wait_until([&] { return window.window().visibility() != QWindow::Maximized; }));
}

}  // namespace
}  // namespace vornix::test

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "app/keyboard.hpp"
#include "common/display_text.hpp"
#include "gui/editor_area.hpp"
#include "gui/result_list_model.hpp"
#include "gui/suggestion_list_model.hpp"
#include "view/filter_editor_view.hpp"
#include "view/item_names.hpp"
#include "view/list_rows.hpp"
#include "view/main_view_inputs.hpp"
#include "view/view_fixtures.hpp"
#include "view/window_layout.hpp"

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
    // No folder was given, so nothing has been scanned; the footer is found once there are
    // results, as the fixture's layout test shows.
    EXPECT_EQ(window.find("footer"), nullptr);
    EXPECT_EQ(window.find("header")->height(), 76);
    ASSERT_NE(window.window().activeFocusItem(), nullptr);
    EXPECT_EQ(window.window().activeFocusItem()->objectName(), QStringLiteral("main"));
    // A frameless window gets no title bar from the system, so the close button is an item in the
    // scene and its position is checked here.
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
    // Such a small tree may be scanned before this check runs, so a finished scan counts as well
    // as a running one.
    EXPECT_TRUE(window.view().scanning || window.view().last_scan_duration.has_value());
    ASSERT_TRUE(window.wait_for_scan());
    EXPECT_EQ(window.view().items.size(), 2u);
}

}  // namespace
}  // namespace vornix::test

namespace vornix::test {
namespace {

class ScannedWindow : public ThreeFindsWindow {
  protected:
    QString id(const char* name, std::size_t index) {
        return QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(index);
    }
};

TEST_F(ScannedWindow, LaysOutTheListAreaAtItsSizes) {
    EXPECT_EQ(window->find("header")->height(), 76);
    EXPECT_EQ(window->find("footer")->height(), 56);
    EXPECT_EQ(window->find("detail")->width(), 400);
    EXPECT_EQ(window->find("search")->height(), 46);
    QQuickItem* row = window->find(id("row", index_of("blog")));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->height(), 40);
    // Headers first, each 40 high with its bar at the bottom.
    QQuickItem* header = window->find("head-0");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->height(), 32);
}

// The colours the views name reach the rows on screen, and follow a change of theme: the
// header bar of the suggested group is green at 10 %, the search field's border the palette's.
TEST_F(ScannedWindow, RowColoursFollowTheTheme) {
    // Looks the item up on each call, since a change of theme or page may replace it. The item
    // must exist: the result of find is used unchecked.
    const auto colour_of = [&](const char* name, const char* property) {
        return window->find(QString::fromUtf8(name))->property(property).value<QColor>();
    };
    // Scales the alpha rather than setting it, so an opaque colour goes from 1.0 to 0.1.
    const auto tinted = [](QColor colour) {
        colour.setAlphaF(colour.alphaF() * 0.1f);
        return colour;
    };
    ASSERT_NE(window->find("head-0"), nullptr);
    // Starting from light matters: if the window were already dark, the click below would change
    // nothing and the wait for another colour would time out.
    ASSERT_FALSE(window->view().dark);
    const QColor light_bar = colour_of("head-0", "color");
    EXPECT_EQ(light_bar, tinted(window->bridge().theme()->green()));
    // A border is a grouped property, so it is read as an object first and its colour is taken
    // from that.
    const auto border_of = [&](const char* name) {
        return window->find(QString::fromUtf8(name))
            ->property("border")
            .value<QObject*>()
            ->property("color")
            .value<QColor>();
    };
    EXPECT_EQ(border_of("search"), window->bridge().theme()->border());

    window->click(QStringLiteral("settings-link"));
    window->click(QStringLiteral("mode-dark"));
    window->click(QStringLiteral("settings-link"));
    ASSERT_TRUE(window->view().dark);
    // The first header may be absent for a while after the settings are left, so the null check
    // comes before the colour is read.
    EXPECT_TRUE(wait_until([&] {
        return window->find("head-0") != nullptr && colour_of("head-0", "color") != light_bar;
    }));
    EXPECT_EQ(colour_of("head-0", "color"), tinted(window->bridge().theme()->green()));
    EXPECT_EQ(border_of("search"), window->bridge().theme()->border());
}

TEST_F(ScannedWindow, RowClicksCheckboxesAndGroupHeadersActOnTheirOwnItems) {
    Vornix& view = window->view();
    const std::size_t blog = index_of("blog");
    EXPECT_FALSE(view.items[blog].checked);

    // A first click on a row moves the cursor; a second one on the cursor row checks it.
    window->click(id("row", blog));
    EXPECT_EQ(view.cursor, blog);
    EXPECT_FALSE(view.items[blog].checked);
    window->click(id("row", blog));
    EXPECT_TRUE(view.items[blog].checked);

    // The checkbox flips once: the click does not also reach the cursor row beneath it.
    window->click(id("cb", blog));
    EXPECT_FALSE(view.items[blog].checked);

    // A double click on another row checks it.
    const std::size_t docs = index_of("docs");
    window->click(window->find(id("row", docs)), 2);
    EXPECT_TRUE(view.items[docs].checked);
    EXPECT_EQ(view.cursor, docs);

    // The active projects' header now shows some checked: its click checks all of them.
    std::size_t header_row = 0;
    for (std::size_t r = 0; r < view.list_rows.size(); ++r) {
        const auto* header = std::get_if<GroupHeader>(&view.list_rows[r]);
        if (header && header->group == ResultGroup::ActiveProjects) header_row = r;
    }
    window->click(id("head-cb", header_row));
    EXPECT_TRUE(view.items[blog].checked);
    EXPECT_TRUE(view.items[docs].checked);
    // With blog and docs both checked, the same click now unchecks them. Shop belongs to another
    // group and stays checked as it was after the scan, which leaves the "1 selected" below.
    window->click(id("head-cb", header_row));
    EXPECT_FALSE(view.items[blog].checked);
    EXPECT_FALSE(view.items[docs].checked);
    EXPECT_TRUE(view.items[index_of("shop")].checked);
    EXPECT_EQ(window->find("selected")->property("text").toString(), QStringLiteral("1 selected"));
}

TEST_F(ScannedWindow, KeysReachTheControllerByTheirNames) {
    Vornix& view = window->view();
    // Item indices in displayed order, without the headers. Down follows this order, so the cursor
    // goes from listed[0] to listed[1] and not to the next index in view.items.
    const std::vector<std::size_t> listed = listed_item_indices(view.list_rows);
    ASSERT_EQ(view.cursor, listed[0]);
    window->press_key(Qt::Key_Down);
    EXPECT_EQ(view.cursor, listed[1]);
    const bool before = view.items[listed[1]].checked;
    // Space carries text but toggles the row here instead of starting a search; Enter then toggles
    // it back to its first state.
    window->press_key(Qt::Key_Space, {}, QStringLiteral(" "));
    EXPECT_EQ(view.items[listed[1]].checked, !before);
    // Keypad Enter is "enter" too.
    window->press_key(Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    EXPECT_EQ(view.items[listed[1]].checked, before);
    // Meta is the command key as well as Control.
    window->press_key(Qt::Key_A, Qt::MetaModifier);
    for (const std::size_t index : listed) EXPECT_TRUE(view.items[index].checked);

    // A letter typed with Shift enters search mode with its text.
    window->press_key(Qt::Key_B, Qt::ShiftModifier, QStringLiteral("B"));
    EXPECT_TRUE(view.search_mode);
    EXPECT_EQ(view.query, "B");
    ASSERT_NE(window->wait_for("filter-editor"), nullptr);
    window->press_key(Qt::Key_Escape);
    window->press_key(Qt::Key_Escape);
    EXPECT_FALSE(view.search_mode);
    EXPECT_EQ(window->find("filter-editor"), nullptr);
}

// On this platform the command key is Control: the hints name it as one badge, the way the
// desktop writes shortcuts, and the reveal action names the desktop's file manager.
TEST_F(ScannedWindow, KeyHintsNameTheControlKeyAndTheFileManager) {
#ifdef __APPLE__
    GTEST_SKIP() << "the macOS names are checked in tests/view";
#endif
    EXPECT_EQ(window->bridge().header()->hint_text(), QStringLiteral("Ctrl+F"));
    const DetailArea& detail = *window->bridge().detail();
    ASSERT_TRUE(detail.has_item());
    EXPECT_EQ(QVariant(detail.keep_keys()).toStringList(), QStringList{QStringLiteral("Ctrl+K")});
    EXPECT_EQ(QVariant(detail.reveal_keys()).toStringList(), QStringList{QStringLiteral("Ctrl+R")});
    EXPECT_EQ(detail.reveal_label(), QStringLiteral("Reveal in Files"));

    window->press_key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(window->view().search_mode);
    QStringList badges;
    const HintListModel& hints = *window->bridge().editor()->hints();
    for (int row = 0; row < hints.rowCount(); ++row) {
        if (hints.data(hints.index(row), static_cast<int>(HintRole::Kind)).toInt() == 1) {
            badges.push_back(
                hints.data(hints.index(row), static_cast<int>(HintRole::Text)).toString());
        }
    }
    EXPECT_EQ(badges, (QStringList{QStringLiteral("\u21B5"), QStringLiteral("Ctrl+\u21B5"),
                                   QStringLiteral("\u2191\u2193")}));
}

// In the narrowest window the placeholder is cut short, so the status and the whole hint badge
// still fit in the search field, side by side.
TEST_F(ScannedWindow, AtTheMinimumWidthThePlaceholderGivesWayToStatusAndHint) {
    window->window().resize(MIN_WINDOW_SIZE.width, MIN_WINDOW_SIZE.height);
    settle();
    QQuickItem* field = window->find("search");
    QQuickItem* status = window->find("search-status");
    QQuickItem* hint = window->find("search-hint");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(status, nullptr);
    ASSERT_NE(hint, nullptr);
    ASSERT_FALSE(status->property("text").toString().isEmpty());
    const auto left = [&](QQuickItem* item) { return item->mapToItem(field, QPointF(0, 0)).x(); };
    const auto right = [&](QQuickItem* item) { return left(item) + item->width(); };
    EXPECT_LE(right(hint), field->width() - 12);
    EXPECT_LE(right(status), left(hint));
}

TEST_F(ScannedWindow, QuitIsBoundToControlQAndMetaQInEveryMode) {
    // The spy counts the requests, so the test can watch the quit key without ending the
    // application. The count adds up over both key presses.
    QSignalSpy quits(&window->bridge(), &Bridge::quitRequested);
    QTest::keyClick(&window->window(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits.count(), 1);
    window->type(QStringLiteral("x"));
    ASSERT_TRUE(window->view().search_mode);
    QTest::keyClick(&window->window(), Qt::Key_Q, Qt::MetaModifier);
    EXPECT_EQ(quits.count(), 2);
    // The binding takes the key: nothing was typed.
    EXPECT_EQ(window->view().query, "x");
}

TEST_F(ScannedWindow, SuggestionBoxGrowsByRowsUpToItsCap) {
    window->press_key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(window->view().search_mode);
    QQuickItem* box = window->wait_for("sugs-box");
    ASSERT_NE(box, nullptr);
    const std::size_t n = window->view().suggestions.size();
    ASSERT_GT(n, 0u);
    // Each row takes 62, plus 20 for the box: 3 suggestions give 206, 5 give 330, and 6 would give
    // 392, which the cap cuts to 380.
    const double expected = std::min<double>(62.0 * static_cast<double>(n) + 20, 380);
    EXPECT_TRUE(wait_until([&] { return box->height() == expected; })) << box->height();
    EXPECT_EQ(window->find("sug-0")->height(), 62);

    // A press inside the panel keeps the editor; one on the backdrop closes it.
    QQuickItem* panel = window->find("filter-panel");
    const QPointF hint_line = panel->mapToScene(QPointF(panel->width() / 2, 20));
    QTest::mouseClick(&window->window(), Qt::LeftButton, {}, hint_line.toPoint());
    settle();
    EXPECT_TRUE(window->view().search_mode);
    // This point lies near the lower left corner of the 1200 by 800 window, outside the panel.
    QTest::mouseClick(&window->window(), Qt::LeftButton, {}, QPoint(100, 700));
    settle();
    EXPECT_FALSE(window->view().search_mode);
}

TEST_F(ScannedWindow, SuggestionRowsReadTheHighlightOfTheLatestFrame) {
    window->press_key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(window->view().search_mode);
    ASSERT_GE(window->view().suggestions.size(), 2u);
    SuggestionListModel& model = *window->bridge().suggestions();
    const auto highlighted = [&](int row) {
        return model.data(model.index(row), static_cast<int>(SuggestionRole::Highlighted)).toBool();
    };
    // Each row is read right before the frame that moves the highlight onto it; no key press,
    // so nothing else reads a row in between.
    for (const int row : {0, 1}) {
        const bool before = highlighted(row);
        // The field is written directly, which draws nothing by itself. request_frame asks for an
        // update and flush carries it out at once, so the next read must already see the new
        // highlight.
        window->view().highlighted_suggestion = static_cast<std::size_t>(row);
        window->bridge().request_frame();
        window->bridge().flush();
        EXPECT_FALSE(before) << row;
        EXPECT_TRUE(highlighted(row)) << row;
        // The highlight moves: the row that had it must give it up in the same frame.
        if (row > 0) {
            EXPECT_FALSE(highlighted(row - 1));
        }
    }
}

// The suggestions the editor opens with are offered as the list settles, before any opening,
// and they are those an opening would offer, also after the chips changed in between.
TEST_F(ScannedWindow, TheEditorOpensWithRowsMadeBeforeItsFirstOpening) {
    Vornix& view = window->view();
    SuggestionListModel& model = *window->bridge().suggestions();
    ASSERT_FALSE(view.search_mode);
    EXPECT_GT(model.rowCount(), 0);
    const auto opening = [&] {
        std::vector<std::string> texts;
        for (const FilterSuggestion& s :
             testing::opening_suggestions(view.items, view.chips, view.drives)) {
            texts.push_back(criteria_text(s.chip));
        }
        return texts;
    };
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (int row = 0; row < model.rowCount(); ++row) {
            texts.push_back(model.data(model.index(row), static_cast<int>(SuggestionRole::Criteria))
                                .toString()
                                .toStdString());
        }
        return texts;
    };
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    window->press_key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(view.search_mode);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(shown(), opening());

    window->press_key(Qt::Key_Escape);
    ASSERT_FALSE(view.search_mode);
    view.chips = {ByText{"blog"}};
    request_redraw(view);
    settle();
    window->press_key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(view.search_mode);
    EXPECT_EQ(shown(), opening());
}

TEST_F(ScannedWindow, TypedTextOffersItsSuggestionsInTheRowsAlreadyOnScreen) {
    window->press_key(Qt::Key_F, Qt::ControlModifier);
    const QPointer<QQuickItem> first = window->wait_for("sug-0");
    ASSERT_TRUE(first);
    const QString before = first->property("criteria").toString();
    window->type(QStringLiteral("blog"));
    SuggestionListModel& model = *window->bridge().suggestions();
    const QString offered =
        model.data(model.index(0), static_cast<int>(SuggestionRole::Criteria)).toString();
    ASSERT_NE(offered, before);
    // The row on screen shows the new first suggestion, as the same delegate.
    EXPECT_EQ(window->find("sug-0"), first.data());
    EXPECT_EQ(first->property("criteria").toString(), offered);
}

TEST_F(ScannedWindow, AClickedSuggestionBecomesAChipThatCanBeRemoved) {
    // Typing on the main view opens the search by itself, and the first suggestion then stands for
    // the typed project.
    window->type(QStringLiteral("blog"));
    window->click("sug-0");
    Vornix& view = window->view();
    ASSERT_EQ(view.chips.size(), 1u);
    EXPECT_FALSE(view.search_mode);
    // Comparing the whole list also shows that the chip hides shop and docs.
    EXPECT_EQ(listed_item_indices(view.list_rows), std::vector<std::size_t>{index_of("blog")});
    window->click("chip-x-0");
    EXPECT_TRUE(view.chips.empty());
    // The remove mark's click does not also open the chip or the search field.
    EXPECT_FALSE(view.search_mode);
    EXPECT_FALSE(view.editing_chip.has_value());
}

TEST_F(ScannedWindow, ClearAsksInAWindowModalAlertAndOnlyTheFirstButtonClears) {
    Vornix& view = window->view();
    window->click("clear");
    ASSERT_NE(window->wait_for("alert"), nullptr);
    // Shop is the only find checked after the scan, hence one item and its 5 MB.
    EXPECT_EQ(window->find("alert-message")->property("text").toString(),
              QStringLiteral("Move 1 items (5.00 MB) to the Trash?"));
    // Nothing beneath the alert takes a click or a key while it is open.
    const std::size_t blog = index_of("blog");
    window->click(window->find(id("cb", blog)));
    window->press_key(Qt::Key_Down);
    EXPECT_FALSE(view.items[blog].checked);
    // The second button closes the alert and leaves all three finds, with no operation started.
    window->click("alert-button-1");
    EXPECT_EQ(window->find("alert"), nullptr);
    EXPECT_EQ(view.items.size(), 3u);
    EXPECT_FALSE(view.operation_label.has_value());

    window->click("clear");
    window->click("alert-button-0");
    // The work goes on after the click, so the test waits both for shop to leave the list and for
    // the operation's label to go. Only then is the disk checked.
    ASSERT_TRUE(wait_until([&] { return view.items.size() == 2 && !view.operation_label; }));
    EXPECT_FALSE(exists_no_follow(root / "shop/node_modules"));
    EXPECT_TRUE(exists_no_follow(root / "blog/node_modules"));
}

TEST(WindowLife, TheCloseButtonEndsTheViewAndAsksTheApplicationToQuit) {
    reset_app_folder();
    // A weak pointer lets the test see the view's end without keeping it alive. It is taken before
    // the click, because the bridge has no view afterwards.
    std::weak_ptr<Vornix> weak;
    {
        OpenWindow window;
        QSignalSpy closed(&window.main_window(), &MainWindow::closed);
        weak = window.view().self;
        window.click("window-close");
        settle();
        EXPECT_EQ(closed.count(), 1);
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(window.bridge().view(), nullptr);
    }
}

}  // namespace
}  // namespace vornix::test

namespace vornix::test {
namespace {

TEST(WindowScroll, TheCursorRowIsScrolledIntoViewAfterTheListUpdates) {
    ProjectsWindow projects(30);
    ASSERT_NE(projects.lines, nullptr);
    OpenWindow& window = *projects.window;
    QQuickItem* lines = projects.lines;
    for (int i = 0; i < 29; ++i) window.press_key(Qt::Key_Down);
    const std::size_t cursor = *window.view().cursor;
    EXPECT_EQ(cursor, listed_item_indices(window.view().list_rows).back());
    QQuickItem* row = nullptr;
    ASSERT_TRUE(wait_until(
        [&] { return (row = window.find(QStringLiteral("row-%1").arg(cursor))) != nullptr; }));
    const QPointF top = row->mapToItem(lines, QPointF(0, 0));
    EXPECT_GE(top.y(), 0);
    EXPECT_LE(top.y() + row->height(), lines->height());
    EXPECT_GT(lines->property("contentY").toReal(), 0);

    // Only the rows on screen, and a few at its edges, are built; 30 finds and a header do not
    // fit in the list's height.
    const auto* content = lines->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    int built = 0;
    for (const QQuickItem* child : content->childItems()) {
        if (child->isVisible()) ++built;
    }
    EXPECT_LE(built, static_cast<int>(std::ceil(lines->height() / 40)) + 4);
    EXPECT_LT(built, 31);
}

TEST(WindowChips, AChangeToOneChipLeavesTheOtherChipsDelegatesInPlace) {
    reset_app_folder();
    OpenWindow window;
    Vornix& view = window.view();
    view.chips = {ByLanguage{"Node.js"}, BySize{1'073'741'824}, ByLastUsed{30}};
    request_redraw(view);
    settle();
    const QPointer<QQuickItem> first = window.find(QStringLiteral("chip-0"));
    const QPointer<QQuickItem> second = window.find(QStringLiteral("chip-1"));
    const QPointer<QQuickItem> third = window.find(QStringLiteral("chip-2"));
    ASSERT_TRUE(first && second && third);
    const auto value = [](QQuickItem* chip) {
        return chip->property("chip").toMap().value(QStringLiteral("value")).toString();
    };

    // Editing the last chip and typing into it changes that chip only.
    window.press_key(Qt::Key_F, Qt::ControlModifier);
    window.press_key(Qt::Key_Left);
    window.type(QStringLiteral("2gb"));
    ASSERT_EQ(view.editing_chip, 2u);
    EXPECT_EQ(window.find(QStringLiteral("chip-0")), first.data());
    EXPECT_EQ(window.find(QStringLiteral("chip-1")), second.data());
    EXPECT_EQ(window.find(QStringLiteral("chip-2")), third.data());
    EXPECT_EQ(value(third), QStringLiteral("2gb"));
    EXPECT_EQ(value(first), QStringLiteral("Node.js"));

    // Removing the first chip moves the others up with their delegates.
    window.click(QStringLiteral("chip-x-0"));
    ASSERT_EQ(view.chips.size(), 2u);
    EXPECT_TRUE(wait_until([&] { return first.isNull(); }, std::chrono::seconds(2)));
    EXPECT_EQ(window.find(QStringLiteral("chip-0")), second.data());
    EXPECT_EQ(window.find(QStringLiteral("chip-1")), third.data());
    EXPECT_EQ(value(second), QStringLiteral("Over 1 GB"));
}

TEST(WindowChips, TheEditorsHintLineTurnsToEditingInThePartsOnScreen) {
    reset_app_folder();
    OpenWindow window;
    Vornix& view = window.view();
    view.chips = {ByLanguage{"Node.js"}};
    request_redraw(view);
    settle();
    window.press_key(Qt::Key_F, Qt::ControlModifier);
    std::vector<QPointer<QQuickItem>> parts;
    for (int i = 0; i < 8; ++i) {
        parts.emplace_back(window.wait_for(QStringLiteral("editor-hint-%1").arg(i)));
        ASSERT_TRUE(parts.back()) << i;
    }
    EXPECT_EQ(window.find(QStringLiteral("editor-hint-8")), nullptr);
    const auto drawn = [&] {
        QStringList all;
        for (const QPointer<QQuickItem>& part : parts) {
            all.push_back(part ? part->property("text").toString() : QStringLiteral("gone"));
        }
        return all;
    };
    const auto designed = [&] {
        QStringList all;
        for (const HintPart& part : filter_editor_view(filter_editor_inputs(view)).hints) {
            all.push_back(QString::fromStdString(part.text));
        }
        return all;
    };
    EXPECT_TRUE(designed().contains(QStringLiteral("add filter")));
    EXPECT_EQ(drawn(), designed());

    window.press_key(Qt::Key_Left);
    ASSERT_EQ(view.editing_chip, 0u);
    EXPECT_TRUE(designed().contains(QStringLiteral("replace")));
    EXPECT_EQ(drawn(), designed());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(window.find(QStringLiteral("editor-hint-%1").arg(i)), parts[i].data()) << i;
    }
}

TEST(WindowTheme, TheSavedModeChoosesTheColoursWhateverTheDesktop) {
    reset_app_folder();
    // The mode is saved before the window opens, and the first window is gone before the second
    // mode is written, so each window starts from its own setting.
    write_settings_json("{\n  \"mode\": \"dark\"\n}");
    {
        OpenWindow window;
        EXPECT_TRUE(window.view().dark);
        EXPECT_TRUE(window.bridge().theme()->dark());
        EXPECT_EQ(window.window().color().name(), QStringLiteral("#1e1e2e"));
    }
    write_settings_json("{\n  \"mode\": \"light\"\n}");
    OpenWindow window;
    EXPECT_FALSE(window.bridge().theme()->dark());
    EXPECT_EQ(window.window().color().name(), QStringLiteral("#eff1f5"));
}

}  // namespace
}  // namespace vornix::test

namespace vornix::test {
namespace {

TEST(WindowScroll, NewFindsAboveTheViewLeaveTheRowsOnScreenWhereTheyAre) {
    ProjectsWindow projects(40);
    ASSERT_NE(projects.lines, nullptr);
    OpenWindow& window = *projects.window;
    QQuickItem* lines = projects.lines;
    const TempDir& root = projects.root;
    lines->setProperty("contentY", 600);
    settle();
    const auto top_item = [&] {
        return top_row_data(window, lines, ResultRole::Project).toString();
    };
    const QString before = top_item();
    ASSERT_FALSE(before.isEmpty());

    QSignalSpy resets(window.bridge().results(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(window.bridge().results(), &QAbstractItemModel::rowsInserted);
    // Two finds larger than any listed, as a poll would merge them: they go to the top.
    Vornix& view = window.view();
    for (const char* name : {"huge-a", "huge-b"}) {
        ScanItem item;
        item.path = root / std::string(name) + "/node_modules";
        item.name = "node_modules";
        item.label = "Node.js";
        item.category = Category::Deps;
        item.size = 100 * MiB;
        item.idle_days = 1;
        view.items.insert(view.items.begin(), ViewItem(item, false));
    }
    view.cursor.reset();
    request_redraw(view);
    settle(std::chrono::milliseconds(100));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(top_item(), before);
}

}  // namespace
}  // namespace vornix::test

namespace vornix::test {
namespace {

// Every item row on screen against the item its checkbox and clicks act on: the rows whose
// project, name or size is another item's.
std::vector<std::string> rows_showing_another_item(OpenWindow& window) {
    std::vector<std::string> wrong;
    QQuickItem* lines = window.find("lines");
    if (lines == nullptr) return {"no list"};
    const auto* content = lines->property("contentItem").value<QQuickItem*>();
    const Vornix& view = window.view();
    for (const QQuickItem* row : content->childItems()) {
        // The list's content also holds items that are not rows.
        if (!row->isVisible() || !row->property("itemIndex").isValid() ||
            row->property("isHeader").toBool()) {
            continue;
        }
        const auto index = row->property("itemIndex").value<qlonglong>();
        if (index < 0 || static_cast<std::size_t>(index) >= view.items.size()) {
            wrong.push_back("row for item " + std::to_string(index) + " of " +
                            std::to_string(view.items.size()));
            continue;
        }
        const ScanItem& item = view.items[static_cast<std::size_t>(index)].item;
        const auto [project, name] = project_and_name(item);
        const std::string shown = row->property("project").toString().toStdString() + " " +
                                  row->property("name").toString().toStdString() + " " +
                                  row->property("size").toString().toStdString();
        const std::string expected = project + " " + name + " " + format_size(item.size);
        if (shown != expected) {
            wrong.push_back("item " + std::to_string(index) + " shows \"" + shown +
                            "\" instead of \"" + expected + "\"");
        }
    }
    return wrong;
}

// Twins: two clones installed from one lock file on the same day, alike in size, file count,
// age and kind, and a third project that has the cursor. The first twin is cleared; the second
// takes its index.
TEST(WindowTwins, ARowShowsTheItemAtItsIndexAfterATwinIsCleared) {
    struct Case {
        const char* name;
        bool second_checked_before;  // else checked while the clear runs
        bool second_fails;           // replaced on disk, so its clear fails and it stays listed
    };
    for (const Case& c :
         {Case{"partial clear", true, true}, Case{"checked while clearing", false, false}}) {
        SCOPED_TRACE(c.name);
        reset_app_folder();
        TempDir root;
        make_node_project(root.path(), "alpha", 3, 1);
        make_node_project(root.path(), "beta", 3, 1);
        make_node_project(root.path(), "gamma", 2, 1);
        OpenWindow window({root.path()});
        ASSERT_TRUE(window.wait_for_scan());
        Vornix& view = window.view();
        ASSERT_EQ(view.items.size(), 3u);
        ASSERT_NE(window.wait_for("lines"), nullptr);
        // Equal sizes keep the order they were found in; the first twin is the one at index 0.
        const std::string first = project_name(view.items[0].item);
        const std::string second = project_name(view.items[1].item);
        ASSERT_EQ(view.items[0].item.size, view.items[1].item.size);
        ASSERT_NE(first, second);

        // A checkbox moves the cursor; a click on the third project's row takes it back.
        const auto check = [&](const char* checkbox) {
            window.click(QString::fromUtf8(checkbox));
            window.click(QStringLiteral("row-2"));
            ASSERT_EQ(view.cursor, 2u);
        };
        check("cb-0");
        if (c.second_checked_before) check("cb-1");
        if (c.second_fails) {
            // Another folder in its place: the clear refuses it, as it is not what was found.
            ASSERT_EQ(::rename((root / second + "/node_modules").c_str(),
                               (root / second + "/node_modules.old").c_str()),
                      0);
            mkdirp(root / second + "/node_modules");
        }
        window.click(QStringLiteral("clear"));
        ASSERT_NE(window.wait_for("alert"), nullptr);
        if (c.second_checked_before) {
            window.click(QStringLiteral("alert-button-0"));
        } else {
            // The answer and both clicks in one go, with no event in between: no poll can take
            // the clear's result before the twin is checked.
            window.bridge().alert()->answer(0);
            window.bridge().results()->toggleRow(1);
            window.bridge().results()->clickRow(2, 1);
            ASSERT_TRUE(view.operation_label.has_value());
            ASSERT_EQ(view.cursor, 2u);
        }
        ASSERT_TRUE(wait_until([&] { return view.items.size() == 2 && !view.operation_label; }));
        settle();

        EXPECT_EQ(project_name(view.items[0].item), second);
        EXPECT_TRUE(view.items[0].checked);
        EXPECT_EQ(window.find("clear")->property("label").toString(),
                  QStringLiteral("Clear 3.00 MB"));
        EXPECT_EQ(rows_showing_another_item(window), std::vector<std::string>{});
        EXPECT_FALSE(exists_no_follow(root / first + "/node_modules"));
    }
}

}  // namespace
}  // namespace vornix::test

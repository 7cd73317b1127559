// The result list's rows on screen against what the row views give for the same frame, after
// random runs of the changes that handlers and polls make: checks, the cursor, kept paths,
// chips, the theme and the finds themselves. A row the list model failed to tell the view
// about goes on showing an older frame.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <random>
#include <string>
#include <vector>

#include "gui/result_list_model.hpp"
#include "gui_harness.hpp"
#include "view/main_view_inputs.hpp"
#include "view/result_row_views.hpp"

namespace vornix::test {
namespace {

// One line of text for a drawn row, read from its QML properties. The order of the fields must
// match expected(), and the row number has to come first, since the test sorts the lines by it.
std::string shown(const QQuickItem& row) {
    std::string out = std::to_string(row.property("index").toInt()) + ":";
    for (const char* name : {"isHeader", "itemIndex", "checkState", "isCursor", "project", "idle",
                             "keptText", "size", "countText"}) {
        out += " " + row.property(name).toString().toStdString();
    }
    return out + " " +
           row.property("nameColour").value<QColor>().name(QColor::HexArgb).toStdString();
}

// The same line worked out straight from the view's current state, without going through the list
// model, so a row the model left stale differs here. Headers and items fill all the fields, with
// fixed values for those that don't apply: a header has item index -1 and is never the cursor.
std::string expected(const Vornix& view, std::size_t row, const Palette& palette) {
    const ResultRowView shown = result_row_view(result_row_inputs(view), row);
    std::string out = std::to_string(row) + ":";
    const auto add = [&](const std::string& text) { out += " " + text; };
    if (const auto* header = std::get_if<GroupHeaderView>(&shown)) {
        add("true");
        add("-1");
        // The check state is an enum here and a number in the QML property, so both sides are
        // compared as numbers.
        add(std::to_string(static_cast<int>(header->check)));
        add("false");
        add("");
        add("");
        add("");
        add(header->size);
        add(header->count_text);
        add(slot_colour(palette, header->name_colour).name(QColor::HexArgb).toStdString());
    } else {
        const auto& item = std::get<ItemRowView>(shown);
        add("false");
        add(std::to_string(item.index));
        add(std::to_string(static_cast<int>(item.check)));
        add(item.is_cursor ? "true" : "false");
        add(item.project);
        add(item.idle);
        add(std::string(item.kept_text));
        add(item.size);
        add("");
        // An item row has no name colour of its own; the text of a default QColor is what its
        // property must give.
        add(QColor().name(QColor::HexArgb).toStdString());
    }
    return out;
}

// Random finds, largest first. The generator is passed by reference, so each call goes on in the
// same sequence and gives other finds.
std::vector<ViewItem> finds(std::mt19937& random, std::size_t count) {
    std::vector<ViewItem> items;
    for (std::size_t i = 0; i < count; ++i) {
        ScanItem item;
        const std::string project = "p" + std::to_string(random() % 6);
        // Six projects with three folders each allow only 18 paths, so several finds can share
        // one; the name carries `i` and stays unique within a call.
        item.path = "/w/" + project + "/dir" + std::to_string(random() % 3);
        item.name = "dir" + std::to_string(i);
        item.label = "Node.js";
        item.category = random() % 4 == 0 ? Category::Build : Category::Deps;
        item.size = (1 + random() % 50) * MiB;
        // About one find in three keeps no idle time, so rows without one are drawn as well.
        if (random() % 3 != 0) item.idle_days = random() % 100;
        item.suggested = random() % 3 == 0;
        items.emplace_back(std::move(item), random() % 2 == 0);
    }
    std::stable_sort(items.begin(), items.end(), [](const ViewItem& a, const ViewItem& b) {
        return a.item.size > b.item.size;
    });
    return items;
}

TEST(ResultRows, RowsOnScreenShowTheLatestFrameAfterEveryChange) {
    reset_app_folder();
    OpenWindow window;
    Vornix& view = window.view();
    // Watches the model through all the steps and ends the process on signals that don't fit its
    // rows.
    QAbstractItemModelTester tester(window.bridge().results(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A fixed seed makes every run take the same steps, so the step number in a failure can be
    // reached again.
    std::mt19937 random(5);
    // Few enough rows that every one of them is on screen.
    view.items = finds(random, 9);
    request_redraw(view);
    QQuickItem* lines = window.wait_for("lines");
    ASSERT_NE(lines, nullptr);

    for (int step = 0; step < 200; ++step) {
        switch (random() % 9) {
            case 0:
            case 1:
                // Step 7 can empty the list, and a remainder by zero would be undefined, so
                // nothing is toggled then. Two of the nine cases lead here, which makes a single
                // check the most frequent change.
                if (!view.items.empty()) {
                    view.items[random() % view.items.size()].checked ^= true;
                }
                break;
            case 2:
                for (ViewItem& item : view.items) item.checked = random() % 2 == 0;
                break;
            case 3:
                // The remainder is by one more than the number of finds, so the cursor can also
                // lie just past the last find, and is 0 when there are none.
                view.cursor = random() % (view.items.size() + 1);
                break;
            case 4:
                // Keeps one project folder or lets it go again; a find such as /w/p3/dir1 lies
                // under a kept /w/p3 and shows it in its kept text.
                if (view.settings.keep.empty()) {
                    view.settings.keep = {"/w/p" + std::to_string(random() % 6)};
                } else {
                    view.settings.keep.clear();
                }
                break;
            case 5:
                if (view.chips.empty()) {
                    view.chips = {random() % 2 == 0 ? FilterChip{ByType{Category::Deps}}
                                                    : FilterChip{ByLastUsed{30}}};
                } else {
                    view.chips.clear();
                }
                break;
            case 6:
                view.settings.mode = view.settings.mode == "dark" ? "light" : "dark";
                break;
            case 7:
                if (!view.items.empty()) view.items.erase(view.items.begin());
                break;
            case 8:
                // One to nine new finds, never none, so an emptied list fills up again.
                view.items = finds(random, 1 + random() % 9);
                break;
        }
        request_redraw(view);
        window.bridge().flush();
        window.window().grabWindow();  // lays the list out, as a drawn frame does

        bool dark = false;
        // Taken anew at each step, as case 6 switches the mode and the header colours change with
        // it.
        const Palette palette = theme_palette(view.settings.mode, view.shell->appearance(), dark);
        std::vector<std::string> want;
        for (std::size_t r = 0; r < view.list_rows.size(); ++r) {
            want.push_back(expected(view, r, palette));
        }
        std::vector<std::string> got;
        // The content item can hold other children than rows; the isHeader property tells the rows
        // apart.
        const auto* content = lines->property("contentItem").value<QQuickItem*>();
        for (const QQuickItem* row : content->childItems()) {
            // Pooled rows wait, unseen, for reuse.
            if (!row->isVisible() || !row->property("isHeader").isValid() ||
                row->property("pooled").toBool()) {
                continue;
            }
            got.push_back(shown(*row));
        }
        // Children come in no fixed row order. The number before the colon is compared as a
        // number: as text, "10:" would sort before "9:".
        std::sort(got.begin(), got.end(), [](const std::string& a, const std::string& b) {
            return std::stoi(a) < std::stoi(b);
        });
        // Equal lists also mean that no row is missing or drawn twice. An assertion stops at the
        // first wrong step, as later ones would only repeat the mismatch.
        ASSERT_EQ(got, want) << "step " << step;
    }
}

}  // namespace
}  // namespace vornix::test

namespace vornix::test {
namespace {

// A filter removed in a scrolled list brings back rows above, between and below those on
// screen; the rows on screen stay where they are and show their own finds.
TEST(ResultRows, RemovingAFilterInAScrolledListLeavesTheRowsOnScreenInPlace) {
    reset_app_folder();
    OpenWindow window;
    Vornix& view = window.view();
    std::mt19937 random(9);
    view.items = finds(random, 400);
    view.chips = {ByLastUsed{30}};
    request_redraw(view);
    QQuickItem* lines = window.wait_for("lines");
    ASSERT_NE(lines, nullptr);
    lines->setProperty("contentY", 2000);
    settle();
    const auto top_item = [&] {
        // The find's index in view.items, not its row number: rows that come back above change the
        // row number but leave this index alone.
        return top_row_data(window, lines, ResultRole::ItemIndex).toLongLong();
    };
    const qlonglong before = top_item();
    // A header has index -1, which would name no particular find; the top row has to be an item
    // for the comparison below to mean anything.
    ASSERT_GE(before, 0);

    // Created after the filter and the scrolling, so it counts resets from the removal of the chip
    // alone.
    QSignalSpy resets(window.bridge().results(), &QAbstractItemModel::modelReset);
    window.press_key(Qt::Key_Escape);  // every chip removed
    settle();
    // If the chip were still there, no rows would have moved and the checks below would prove
    // nothing about the removal.
    ASSERT_TRUE(view.chips.empty());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(top_item(), before);
    EXPECT_GT(view.list_rows.size(), 300u);  // most of the rows came back
}

}  // namespace
}  // namespace vornix::test

// The window as a screen reader meets it: through Qt's accessibility interface, elements found
// by role and name, pressed by their actions, their states read back.
//
// Nothing is activated here. The offscreen platform has no accessibility bridge, so
// QAccessible::isActive() stays false and QAccessible::setActive(true) changes nothing; but
// QAccessible::queryAccessibleInterface builds the interfaces on demand from the items'
// Accessible properties, and reading them or running their actions needs no bridge. Only the
// change events a bridge forwards depend on it, and nothing here listens for them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui_harness.hpp"
#include "settings_page_driver.hpp"

namespace vornix::test {
namespace {

using Role = QAccessible::Role;

QString name_of(QAccessibleInterface* element) {
    return element->text(QAccessible::Name);
}

// The elements on screen below `root`, depth first; hidden ones and what they hold are left out,
// as a screen reader leaves them.
std::vector<QAccessibleInterface*> shown_below(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> found;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* element) {
        for (int i = 0; i < element->childCount(); ++i) {
            QAccessibleInterface* child = element->child(i);
            if (child == nullptr || child->state().invisible) continue;
            found.push_back(child);
            walk(child);
        }
    };
    walk(root);
    return found;
}

std::vector<QAccessibleInterface*> shown_elements(OpenWindow& window) {
    return shown_below(QAccessible::queryAccessibleInterface(&window.window()));
}

// The one element on screen with that role and name, or null (with a failure when several).
QAccessibleInterface* find_element(OpenWindow& window, Role role, const QString& name) {
    QAccessibleInterface* found = nullptr;
    for (QAccessibleInterface* element : shown_elements(window)) {
        if (element->role() != role || name_of(element) != name) continue;
        EXPECT_EQ(found, nullptr) << "two elements named " << name.toStdString();
        found = element;
    }
    return found;
}

// Runs an action the way a screen reader asks for it; false when the element does not offer it.
bool act(QAccessibleInterface* element, const QString& action) {
    if (element == nullptr || element->actionInterface() == nullptr ||
        !element->actionInterface()->actionNames().contains(action)) {
        return false;
    }
    element->actionInterface()->doAction(action);
    settle(std::chrono::milliseconds(30));
    return true;
}

// The state of the one element on screen with that role and name; all clear when there is none.
QAccessible::State state_of(OpenWindow& window, Role role, const QString& name) {
    QAccessibleInterface* element = find_element(window, role, name);
    if (element == nullptr) {
        ADD_FAILURE() << "no element named " << name.toStdString();
        return {};
    }
    return element->state();
}

bool press(OpenWindow& window, Role role, const QString& name) {
    return act(find_element(window, role, name), QAccessibleActionInterface::pressAction());
}

// The shown rows of the result list (and each row's shown children), as "name" and
// "  [checked] name" lines.
std::vector<std::string> list_lines(OpenWindow& window) {
    std::vector<std::string> lines;
    for (QAccessibleInterface* element : shown_elements(window)) {
        if (element->role() != Role::List || element->object()->objectName() != "lines") continue;
        for (int i = 0; i < element->childCount(); ++i) {
            QAccessibleInterface* row = element->child(i);
            if (row->state().invisible) continue;
            const QString selected = row->state().selected ? QStringLiteral(" (selected)") : "";
            lines.push_back((row->role() == Role::ListItem ? "" : "not a list item: ") +
                            (name_of(row) + selected).toStdString());
            for (QAccessibleInterface* part : shown_below(row)) {
                const QAccessible::State state = part->state();
                const char* mark = part->role() != Role::CheckBox ? "[not a checkbox] "
                                   : state.checkStateMixed        ? "[-] "
                                   : state.checked                ? "[x] "
                                                                  : "[ ] ";
                lines.push_back("  " + (mark + name_of(part)).toStdString());
            }
        }
    }
    return lines;
}

// Every control on screen that a screen reader would announce without a name.
std::vector<std::string> unnamed_controls(OpenWindow& window) {
    std::vector<std::string> unnamed;
    for (QAccessibleInterface* element : shown_elements(window)) {
        switch (element->role()) {
            case Role::Button:
            case Role::CheckBox:
            case Role::RadioButton:
            case Role::Link:
            case Role::ListItem:
            case Role::AlertMessage:
                if (name_of(element).trimmed().isEmpty()) {
                    unnamed.push_back(element->object()->objectName().toStdString() + " (role " +
                                      std::to_string(element->role()) + ")");
                }
                break;
            default:
                break;
        }
    }
    return unnamed;
}

TEST(AccessibleIntro, TheIntroOffersItsButtonsAndTheWindowButtonsByName) {
    reset_app_folder();
    OpenWindow window;
    ASSERT_NE(window.find("intro"), nullptr);
    for (const char* name : {"Scan all drives", "Choose a folder…", "Scan", "Settings", "Close",
                             "Minimize", "Maximize"}) {
        EXPECT_NE(find_element(window, Role::Button, QString::fromUtf8(name)), nullptr) << name;
    }
    EXPECT_EQ(unnamed_controls(window), std::vector<std::string>{});
}

class AccessibleWindow : public ThreeFindsWindow {};

const QString BLOG = QStringLiteral("blog, node_modules, 3.00 MB");

TEST_F(AccessibleWindow, TheResultListIsAListOfRowsWithTheirCheckboxes) {
    const std::vector<std::string> expected = {
        "SUGGESTED, 1 item, 5.00 MB",
        "  [x] SUGGESTED",
        "shop, node_modules, 5.00 MB (selected)",
        "  [x] shop, node_modules, 5.00 MB",
        "ACTIVE PROJECTS, 2 items, 5.00 MB",
        "  [ ] ACTIVE PROJECTS",
        "blog, node_modules, 3.00 MB",
        "  [ ] blog, node_modules, 3.00 MB",
        "docs, node_modules, 2.00 MB",
        "  [ ] docs, node_modules, 2.00 MB",
    };
    EXPECT_EQ(list_lines(*window), expected);
    QAccessibleInterface* blog_row = find_element(*window, Role::ListItem, BLOG);
    ASSERT_NE(blog_row, nullptr);
    EXPECT_EQ(blog_row->text(QAccessible::Description), QStringLiteral("used yesterday"));
    EXPECT_EQ(unnamed_controls(*window), std::vector<std::string>{});
}

// Toggle and press both take the click's way: the item's checkbox moves the cursor and flips
// the item, the group's checkbox acts on the group as drawn, the row's press moves the cursor.
TEST_F(AccessibleWindow, CheckboxesAndRowsActAsTheirClicksDo) {
    Vornix& view = window->view();
    const std::size_t blog = index_of("blog");
    const std::size_t docs = index_of("docs");
    ASSERT_TRUE(act(find_element(*window, Role::CheckBox, BLOG),
                    QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(view.items[blog].checked);
    EXPECT_EQ(view.cursor, blog);
    QAccessibleInterface* group = find_element(*window, Role::CheckBox, "ACTIVE PROJECTS");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->state().checkStateMixed);
    EXPECT_TRUE(state_of(*window, Role::CheckBox, BLOG).checked);

    ASSERT_TRUE(press(*window, Role::CheckBox, "ACTIVE PROJECTS"));
    EXPECT_TRUE(view.items[docs].checked);
    EXPECT_TRUE(state_of(*window, Role::CheckBox, "ACTIVE PROJECTS").checked);
    ASSERT_TRUE(press(*window, Role::CheckBox, BLOG));
    EXPECT_FALSE(view.items[blog].checked);
    EXPECT_FALSE(state_of(*window, Role::CheckBox, BLOG).checked);

    ASSERT_TRUE(press(*window, Role::ListItem, "docs, node_modules, 2.00 MB"));
    EXPECT_EQ(view.cursor, docs);
    EXPECT_TRUE(state_of(*window, Role::ListItem, "docs, node_modules, 2.00 MB").selected);
    // A header row has no click of its own.
    ASSERT_TRUE(press(*window, Role::ListItem, "SUGGESTED, 1 item, 5.00 MB"));
    EXPECT_EQ(view.cursor, docs);
    EXPECT_TRUE(view.items[index_of("shop")].checked);
}

TEST_F(AccessibleWindow, ClearOpensAnAlertDialogThatAloneTakesPresses) {
    Vornix& view = window->view();
    ASSERT_TRUE(press(*window, Role::Button, "Clear 5.00 MB"));
    QAccessibleInterface* alert =
        find_element(*window, Role::AlertMessage, "Move 1 items (5.00 MB) to the Trash?");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(QAccessible::Description),
              QStringLiteral("Everything listed comes back when you reinstall or rebuild. You "
                             "can restore it until you empty the bin."));
    std::vector<std::pair<QString, bool>> buttons;
    for (QAccessibleInterface* button : shown_below(alert)) {
        EXPECT_EQ(button->role(), Role::Button);
        buttons.emplace_back(name_of(button), button->state().defaultButton);
    }
    const std::vector<std::pair<QString, bool>> expected = {{"Cancel", false},
                                                            {"Move to Trash", true}};
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(unnamed_controls(*window), std::vector<std::string>{});

    // Beneath the alert nothing takes a press, as nothing takes a click.
    EXPECT_TRUE(press(*window, Role::CheckBox, BLOG));
    EXPECT_TRUE(press(*window, Role::Button, "Settings"));
    EXPECT_FALSE(view.items[index_of("blog")].checked);
    EXPECT_FALSE(view.settings_open);
    EXPECT_TRUE(press(*window, Role::Button, "Close"));
    ASSERT_NE(window->bridge().view(), nullptr);

    ASSERT_TRUE(press(*window, Role::Button, "Cancel"));
    EXPECT_FALSE(window->bridge().alert()->shown());
    EXPECT_EQ(view.items.size(), 3u);
    ASSERT_TRUE(press(*window, Role::Button, "Clear 5.00 MB"));
    ASSERT_TRUE(press(*window, Role::Button, "Move to Trash"));
    ASSERT_TRUE(wait_until([&] { return view.items.size() == 2 && !view.operation_label; }));
    EXPECT_FALSE(exists_no_follow(root / "shop/node_modules"));

    // A disabled button takes a press no more than a click: nothing checked, no alert.
    settle();
    ASSERT_NE(find_element(*window, Role::Button, "Clear 0 B"), nullptr);
    EXPECT_TRUE(press(*window, Role::Button, "Clear 0 B"));
    EXPECT_FALSE(window->bridge().alert()->shown());
}

// The editor's suggestions are a list whose rows apply a chip; the chip opens for editing and
// its glyph-only remove mark is a named button. The results under the backdrop take no press.
TEST_F(AccessibleWindow, SuggestionsChipsAndTheirRemoveButton) {
    Vornix& view = window->view();
    window->type(QStringLiteral("blog"));
    ASSERT_TRUE(view.search_mode);
    ASSERT_NE(window->wait_for("sugs"), nullptr);
    QAccessibleInterface* suggestion =
        find_element(*window, Role::ListItem, QStringLiteral("“blog” Text"));
    ASSERT_NE(suggestion, nullptr);
    EXPECT_TRUE(suggestion->state().selected);
    EXPECT_EQ(suggestion->text(QAccessible::Description), QStringLiteral("1 item, 3.00 MB"));
    EXPECT_EQ(unnamed_controls(*window), std::vector<std::string>{});
    EXPECT_TRUE(press(*window, Role::CheckBox, BLOG));
    EXPECT_FALSE(view.items[index_of("blog")].checked);
    EXPECT_TRUE(view.search_mode);

    ASSERT_TRUE(act(suggestion, QAccessibleActionInterface::pressAction()));
    ASSERT_EQ(view.chips.size(), 1u);
    EXPECT_FALSE(view.search_mode);
    ASSERT_TRUE(press(*window, Role::Button, QStringLiteral("“blog” Text")));
    EXPECT_EQ(view.editing_chip, 0u);
    window->press_key(Qt::Key_Escape);
    ASSERT_FALSE(view.search_mode);
    ASSERT_EQ(view.chips.size(), 1u);
    ASSERT_TRUE(press(*window, Role::Button, "Remove"));
    EXPECT_TRUE(view.chips.empty());
    EXPECT_FALSE(view.editing_chip.has_value());
}

// The rows on screen, top to bottom, against the list's rows in the order a screen reader takes
// them; each is the row's y and name.
struct ReadOrder {
    std::vector<std::pair<int, std::string>> on_screen;
    std::vector<std::pair<int, std::string>> read;
};

ReadOrder row_order(OpenWindow& window) {
    ReadOrder order;
    QAccessibleInterface* list = nullptr;
    for (QAccessibleInterface* element : shown_elements(window)) {
        if (element->object()->objectName() == "lines") list = element;
    }
    if (list == nullptr) return order;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* row = list->child(i);
        if (!row->state().invisible) {
            order.read.emplace_back(row->rect().y(), name_of(row).toStdString());
        }
    }
    order.on_screen = order.read;
    std::sort(order.on_screen.begin(), order.on_screen.end());
    return order;
}

// Delegates are made, pooled and reused as the list scrolls and filters change; the rows are
// still read top to bottom.
TEST(AccessibleList, RowsAreReadTopToBottomAfterScrollsAndFilters) {
    ProjectsWindow projects(30);
    ASSERT_NE(projects.lines, nullptr);
    OpenWindow& window = *projects.window;
    QQuickItem* lines = projects.lines;
    const auto expect_in_order = [&](const char* when) {
        settle();
        const ReadOrder order = row_order(window);
        EXPECT_GT(order.read.size(), 5u) << when;
        EXPECT_EQ(order.read, order.on_screen) << when;
    };
    expect_in_order("at the start");
    for (const qreal y : {500.0, 900.0, 200.0}) {
        lines->setProperty("contentY", y);
        expect_in_order("scrolled");
    }
    window.type(QStringLiteral("p1"));
    window.press_key(Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
    ASSERT_EQ(window.view().chips.size(), 1u);
    ASSERT_FALSE(window.view().search_mode);
    expect_in_order("filtered");
    window.press_key(Qt::Key_Escape);
    ASSERT_TRUE(window.view().chips.empty());
    expect_in_order("filter removed");
}

TEST_F(AccessibleWindow, SettingsSwitchesAndChoicesAreCheckboxesAndRadioButtons) {
    Vornix& view = window->view();
    ASSERT_TRUE(press(*window, Role::Button, "Settings"));
    ASSERT_TRUE(view.settings_open);
    EXPECT_TRUE(state_of(*window, Role::Button, "Settings").checked);
    EXPECT_EQ(unnamed_controls(*window), std::vector<std::string>{});

    // A choice is a radio button of the row that names it.
    QAccessibleInterface* dark = find_element(*window, Role::RadioButton, "Dark");
    ASSERT_NE(dark, nullptr);
    EXPECT_FALSE(dark->state().checked);
    ASSERT_NE(dark->parent(), nullptr);
    EXPECT_EQ(dark->parent()->role(), Role::Grouping);
    EXPECT_EQ(name_of(dark->parent()), QStringLiteral("Theme"));
    ASSERT_TRUE(act(dark, QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(view.settings.mode, "dark");
    EXPECT_TRUE(state_of(*window, Role::RadioButton, "Dark").checked);
    EXPECT_FALSE(state_of(*window, Role::RadioButton, "Light").checked);

    // A switch is a checkbox named by its row, pressed or toggled like its click.
    QAccessibleInterface* deps = find_element(*window, Role::CheckBox, "Dependencies");
    ASSERT_NE(deps, nullptr);
    EXPECT_TRUE(deps->state().checked);
    ASSERT_TRUE(act(deps, QAccessibleActionInterface::toggleAction()));
    EXPECT_FALSE(view.settings.deps);
    EXPECT_FALSE(state_of(*window, Role::CheckBox, "Dependencies").checked);
    ASSERT_TRUE(press(*window, Role::CheckBox, "Check automatically"));
    EXPECT_FALSE(view.settings.check_updates);

    // The auto-clean card is one switch, described by its line.
    QAccessibleInterface* master = find_element(*window, Role::CheckBox, "Clean automatically");
    ASSERT_NE(master, nullptr);
    EXPECT_FALSE(master->state().checked);
    EXPECT_FALSE(master->text(QAccessible::Description).isEmpty());
    ASSERT_TRUE(act(master, QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(wait_until([&] { return view.settings.enabled; }));
    EXPECT_TRUE(wait_until(
        [&] { return state_of(*window, Role::CheckBox, "Clean automatically").checked; }));
}

}  // namespace
}  // namespace vornix::test

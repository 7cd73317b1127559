// The settings page in the real window: every control clicked through Qt's test events, with
// the saved auto.json and the view state checked after each step. Everything runs in the
// sandbox home of gui_harness, and every folder an auto-clean may look at is a fixture of the
// test (the rules always name one), so nothing is cleared outside the test's folders.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDesktopServices>
#include <QFileDialog>
#include <QObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_view.hpp"
#include "gui/settings_area.hpp"
#include "gui_harness.hpp"
#include "settings_page_driver.hpp"
#include "store/settings.hpp"
#include "support/scoped_env.hpp"
#include "update/loopback_server.hpp"
#include "view/settings_options.hpp"
#include "view/settings_texts.hpp"

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads have to sit in the
// namespace of QString itself. The macros open that namespace when Qt is built with one and expand
// to nothing when it is not, which leaves the functions global.
QT_BEGIN_NAMESPACE
// Readable failures for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// The entries are joined without quotes of their own, so {"a", "b"} prints as [a, b], and a single
// entry that holds a comma looks like two in a failure message.
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace vornix::test {

// Catches the addresses the window asks the desktop to open, so that no browser starts.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    // Qt keeps the handlers in one table for the whole process and calls the slot by its name as a
    // string. Renaming `opened` without changing the string here still compiles, but the addresses
    // stop arriving.
    OpenedUrls() {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "opened");
        }
    }
    // Takes out the same three schemes the constructor put in. The table outlives this object, so
    // links opened by later tests would otherwise still be routed to it.
    ~OpenedUrls() override {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    // In the order they were opened; the tests read entries by index, so one extra or missing link
    // shifts those after it.
    std::vector<std::string> urls;

  public Q_SLOTS:
    void opened(const QUrl& url) { urls.push_back(url.toString().toStdString()); }
};

namespace {

// The saved file, or nothing when there is none.
std::optional<std::string> saved_text() {
    // A file that is absent gives nullopt and an empty file gives an empty string, so a comparison
    // of two results also notices a file being created or removed.
    const std::string path = app_folder() + "/auto.json";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return read_text(path);
}

// Goes through the settings store instead of the view's copy in memory, so an expectation on it
// fails when a click changed the view but did not write the change.
Settings saved() {
    return load_settings();
}

// Settings whose auto-clean looks only at `folder`, with the update check off.
std::string rules_json(const std::string& folder, const std::string& extra = {}) {
    // Both parts are pasted in as they are. `folder` must not hold a quote or a backslash, and
    // `extra` has to bring its own leading comma, as in ",\n  \"permanent\": true", because it
    // follows the closing bracket of the list.
    return "{\n  \"check_updates\": false,\n  \"folders\": [\"" + folder + "\"]" + extra + "\n}";
}

// `path` inside the sandbox home as the page lists it.
QString tilde(const std::string& path) {
    // Cuts off as many characters as the home path has, without comparing them, so `path` must
    // start with it. With a home of /tmp/h, /tmp/h/fixture-1/code becomes ~/fixture-1/code.
    return QString::fromStdString("~" + path.substr(gui_home().size()));
}

// The object is reached through the window's bridge, so the reference is for use while that window
// is open.
SettingsArea& area(OpenWindow& window) {
    return *window.bridge().settings();
}

// A failed ASSERT leaves this helper but not the test that called it: the failure is recorded and
// the test goes on with its next line.
void open_settings(OpenWindow& window) {
    window.click(QStringLiteral("settings-link"));
    ASSERT_TRUE(window.view().settings_open);
    ASSERT_NE(settings_scroll(window), nullptr);
}

// Whether the element's flag reads `expected` (the next frame may still be on its way).
bool flag_is(OpenWindow& window, const QString& name, const char* property, bool expected) {
    // The item is looked up afresh on each poll, because a redraw may replace it. A missing item
    // matches neither value, so expecting false still requires the element to be on the page.
    // Without a match the answer is false after two seconds.
    return wait_until(
        [&] {
            QQuickItem* item = window.find(name);
            return item != nullptr && item->property(property).toBool() == expected;
        },
        std::chrono::seconds(2));
}

// The Qt folder dialog the picker opened, once it is up.
QFileDialog* wait_for_picker() {
    return wait_for_file_dialog(std::chrono::seconds(5));
}

// Throws where an ASSERT would return, since an exception ends the calling test at once, before
// its later steps run without the folder they rely on.
void answer_picker(const std::string& folder) {
    QFileDialog* dialog = wait_for_picker();
    if (dialog == nullptr) throw std::runtime_error("no folder picker opened");
    // In folder mode the dialog answers with the folder it shows.
    dialog->setDirectory(QString::fromStdString(folder));
    // QFileDialog declares accept() protected while QDialog has it public, hence the cast. The
    // call is virtual, so the file dialog's own version still runs and reports the chosen folder.
    static_cast<QDialog*>(dialog)->accept();  // the Choose button
    settle();
}

// Looks once and does not wait, so a test that expects no picker has to give one time to appear
// before asking.
bool picker_open() {
    return visible_file_dialog() != nullptr;
}

// A stand-in launchctl first on PATH that logs its arguments, waits a little (so the busy
// state can be seen) and exits with `status`, printing `error` to standard error.
class StandInLaunchctl {
  public:
    // The script adds one line per call to the log, holding the arguments joined by spaces. The
    // log path and `error` stand inside single quotes in the shell text, so neither may contain
    // one.
    explicit StandInLaunchctl(int status = 0, const std::string& error = {}) {
        const std::string script = bin_ / "launchctl";
        write_text(script, "#!/bin/sh\necho \"$@\" >> '" + log() + "'\nsleep 0.3\necho '" + error +
                               "' >&2\nexit " + std::to_string(status) + "\n");
        ::chmod(script.c_str(), 0755);
        old_path_ = std::getenv("PATH");
        ::setenv("PATH", (bin_.path() + ":" + old_path_).c_str(), 1);
    }
    // The body runs before the members are destroyed, so PATH stops naming the folder while `bin_`
    // still exists.
    ~StandInLaunchctl() { ::setenv("PATH", old_path_.c_str(), 1); }
    std::string log() const { return bin_ / "calls.log"; }
    // The log comes into being with the first call, so an absent file means launchctl was not run
    // and reads as an empty string.
    std::string calls() const {
        struct stat st {};
        return ::stat(log().c_str(), &st) == 0 ? read_text(log()) : std::string();
    }

  private:
    TempDir bin_;
    std::string old_path_;
};

// A folder of its own inside the sandbox home, on the home's file system, removed at the end.
class HomeFolder {
  public:
    // The counter lasts as long as the process, so two fixtures of one run get different folders
    // (fixture-1, fixture-2) even when the first is already gone.
    HomeFolder() {
        static int count = 0;
        path_ = gui_home() + "/fixture-" + std::to_string(++count);
        mkdirp(path_);
    }
    // The overload with an error code reports a failed removal through its argument; the throwing
    // one could end the process from inside a destructor.
    ~HomeFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The file that is expected on disk while the background run is on. The same path is the last
// argument of the launchctl calls, so the tests use it for both checks.
std::string agent_path() {
    return gui_home() + "/Library/LaunchAgents/com.vornix.autoclean.plist";
}

bool exists(const std::string& path) {
    return exists_no_follow(path);
}

}  // namespace

// Measures the column in a window 1200 wide, then again at an even and an odd width, where halving
// the spare room gives a fraction.
TEST(SettingsPage, FrameIsOneScrollingColumnAtMost720Wide) {
    reset_app_folder();
    OpenWindow window;
    open_settings(window);
    QQuickItem* page = settings_scroll(window);
    QQuickItem* column = window.find(QStringLiteral("settings-column"));
    ASSERT_NE(column, nullptr);
    // The column is the 720 px frame less 32 px on each side, so it is 656 wide itself. In the
    // 1200 px window its left edge lies at 240 + 32 = 272.
    EXPECT_EQ(column->width() + 64, 720);
    EXPECT_EQ(column->mapToScene(QPointF(0, 0)).x(), (1200 - 720) / 2 + 32);
    // The other tests scroll to their controls, which needs content taller than the page.
    EXPECT_GT(page->property("contentHeight").toReal(), page->height());
    // The title and the section headings are as tall as their 1.15 line height, not the
    // serif font's taller natural line; the first heading's 2 px rule closes its block.
    const QList<QQuickItem*> parts = column->childItems();
    ASSERT_GE(parts.size(), 2);
    // 34 × 1.15 is 39.1, which has to come out as 39. The heading below it adds up to 90 with its
    // rule.
    EXPECT_EQ(parts[0]->height(), 39);                // 34 px "Settings"
    EXPECT_EQ(parts[1]->height(), 48 + 28 + 12 + 2);  // "Appearance"
    // The switches sit on whole pixels, so their edges stay sharp.
    QQuickItem* box = window.wait_for(QStringLiteral("c-deps"));
    ASSERT_NE(box, nullptr);
    const QPointF switch_at = box->mapToScene(QPointF(0, 0));
    EXPECT_EQ(switch_at.y(), std::round(switch_at.y()));
    EXPECT_EQ(switch_at.x(), std::round(switch_at.x()));

    // The new size reaches the items during layout, so each measurement waits for settle() first.
    // At 1900 px the left edge moves to 590 + 32 = 622.
    window.window().resize(1900, 800);
    settle();
    EXPECT_EQ(column->width() + 64, 720);
    EXPECT_EQ(column->mapToScene(QPointF(0, 0)).x(), (1900 - 720) / 2 + 32);
    window.window().resize(1901, 800);  // an odd width still centres on a whole pixel
    settle();
    // Plain centring would give (1901 - 720) / 2 + 32 = 622.5. Either whole neighbour is accepted;
    // the half pixel is what fails.
    const qreal x = column->mapToScene(QPointF(0, 0)).x();
    EXPECT_EQ(x, std::round(x));
}

namespace {

// Each text item under `item`, with whether it is shown.
void collect_texts(QQuickItem* item, std::vector<std::pair<QString, bool>>& texts) {
    // Asks for the class by name because QQuickText is declared in a private Qt header.
    if (item->inherits("QQuickText")) {
        // isVisible() is the effective state: a text whose own flag is on still counts as hidden
        // when an item above it is hidden.
        texts.emplace_back(item->property("text").toString(), item->isVisible());
    }
    // Follows the visual tree, parents before children, so texts inside nested rows and buttons
    // are reached as well.
    for (QQuickItem* child : item->childItems()) collect_texts(child, texts);
}

}  // namespace

// Every fixed text of the page reaches it, captions in capitals, and nothing shown is blank (a
// text QML could not find would be).
TEST(SettingsPage, EveryFixedTextIsOnThePage) {
    reset_app_folder();
    write_settings_json(rules_json(gui_home()));  // one folder line, with its "Remove"
    OpenWindow window;
    open_settings(window);
    QQuickItem* column = window.find(QStringLiteral("settings-column"));
    ASSERT_NE(column, nullptr);
    std::vector<std::pair<QString, bool>> texts;
    collect_texts(column, texts);
    // Wants an exact match on a visible text; a hidden one with the right words does not count.
    // The length is passed along because a string_view need not end in a null character.
    const auto shown = [&](std::string_view text) {
        const QString wanted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return std::any_of(texts.begin(), texts.end(),
                           [&](const auto& t) { return t.second && t.first == wanted; });
    };
    // Hidden items may be empty, since a line that is not in use can keep a blank text.
    for (const auto& [text, visible] : texts) {
        if (visible) {
            EXPECT_FALSE(text.isEmpty());
        }
    }

    const SettingsTexts& t = SETTINGS_TEXTS;
    for (const std::string_view text : {t.title,
                                        t.appearance,
                                        t.theme,
                                        t.theme_description,
                                        t.drives,
                                        t.scan_one_folder,
                                        t.scan_one_folder_description,
                                        t.choose_folder,
                                        t.clearing,
                                        t.send_cleared_to,
                                        t.send_cleared_to_description,
                                        t.auto_clean,
                                        t.clean_automatically,
                                        t.unused_for,
                                        t.unused_for_description,
                                        t.send_to,
                                        t.send_to_description,
                                        t.look_in,
                                        t.add_folder,
                                        t.remove,
                                        t.rules_match,
                                        t.preview,
                                        t.run_now,
                                        t.about,
                                        t.updates,
                                        t.check_automatically,
                                        t.check_automatically_description}) {
        EXPECT_TRUE(shown(text)) << text;
    }
    for (const std::string_view caption :
         {t.rules, t.where, t.never_clean, t.preview_caption, t.background, t.history}) {
        // The comparison is exact, so the caption goes through caption_text first to get the form
        // the page draws.
        EXPECT_TRUE(shown(caption_text(caption))) << caption;
    }
    // With nothing kept, the hint names this platform's keep shortcut.
#ifndef __APPLE__
    EXPECT_TRUE(
        shown("Nothing protected yet. Pick an item in the list and press Ctrl+K to keep "
              "its project."));
#endif
}

// No settings file is written beforehand, so the mode starts at its default. Each click then has
// to change the file, the view and both buttons.
TEST(SettingsPage, AppearanceOptionsSaveTheModeAndFollowTheEffectiveTheme) {
    reset_app_folder();
    OpenWindow window;
    open_settings(window);
    // "system" in a light window: Light is drawn selected.
    EXPECT_EQ(window.view().settings.mode, "system");
    EXPECT_TRUE(flag_is(window, "mode-light", "selected", true));
    EXPECT_TRUE(flag_is(window, "mode-dark", "selected", false));

    window.click(QStringLiteral("mode-dark"));
    // Read straight after the click with no wait in between, so the save has to be finished by the
    // time click() returns. The button flags may take another frame and are polled.
    EXPECT_EQ(saved().mode, "dark");
    EXPECT_TRUE(window.view().dark);
    EXPECT_TRUE(flag_is(window, "mode-dark", "selected", true));
    EXPECT_TRUE(flag_is(window, "mode-light", "selected", false));

    window.click(QStringLiteral("mode-light"));
    EXPECT_EQ(saved().mode, "light");
    EXPECT_FALSE(window.view().dark);
    EXPECT_TRUE(flag_is(window, "mode-light", "selected", true));
}

TEST(SettingsPage, DriveSwitchesAndTheClearingTargetAreNotSaved) {
    reset_app_folder();
    // Written before the window opens, so that there is a known text to compare with at the end.
    write_settings_json("{\n  \"check_updates\": false\n}");
    const std::optional<std::string> before = saved_text();
    OpenWindow window;
    open_settings(window);
    ASSERT_FALSE(window.view().drives.empty());

    EXPECT_TRUE(flag_is(window, "vol-0", "on", true));
    // The number in the element's name is the index into `drive_enabled`. The second click
    // switches the drive back, which shows that it toggles.
    window.click(QStringLiteral("vol-0"));
    EXPECT_FALSE(window.view().drive_enabled[0]);
    EXPECT_TRUE(flag_is(window, "vol-0", "on", false));
    window.click(QStringLiteral("vol-0"));
    EXPECT_TRUE(window.view().drive_enabled[0]);

    EXPECT_TRUE(flag_is(window, "m-trash", "selected", true));
    window.click(QStringLiteral("m-perm"));
    EXPECT_TRUE(window.view().clear_permanent);
    EXPECT_TRUE(flag_is(window, "m-perm", "selected", true));
    EXPECT_TRUE(flag_is(window, "m-trash", "selected", false));
    EXPECT_FALSE(window.view().settings.permanent);  // the auto-clean's own target stays
    window.click(QStringLiteral("m-trash"));
    EXPECT_FALSE(window.view().clear_permanent);

    // Compares the raw text and not the parsed settings, so even a rewrite with equal values but
    // other spacing would fail here.
    EXPECT_EQ(saved_text(), before);
}

TEST(SettingsPage, ChooseFolderIsInertWhileAScanRunsAndScansThePickedFolder) {
    reset_app_folder();
    TempDir fixture;
    make_node_project(fixture.path(), "shop", 2, 100);
    OpenWindow window;
    open_settings(window);

    Vornix& view = window.view();
    // No scan is started; the flag alone puts the page into that state, so it lasts until the test
    // clears it and cannot end halfway through the checks.
    view.scanning = true;  // as drawn while a scan runs
    request_redraw(view);
    settle();
    EXPECT_FALSE(area(window).choose_folder_enabled());
    EXPECT_TRUE(flag_is(window, "folder", "active", false));
    click_on_page(window, QStringLiteral("folder"));
    // The pause gives a picker time to come up. Asking at once could miss a dialog that was still
    // on its way.
    settle(std::chrono::milliseconds(200));
    EXPECT_FALSE(picker_open());
    view.scanning = false;
    request_redraw(view);
    settle();

    // Cancelling leaves the page as it was.
    click_on_page(window, QStringLiteral("folder"));
    QFileDialog* dialog = wait_for_picker();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    settle();
    EXPECT_TRUE(view.settings_open);
    // An empty list together with the open page shows that the cancelled dialog started no scan.
    EXPECT_TRUE(view.items.empty());

    click_on_page(window, QStringLiteral("folder"));
    answer_picker(fixture.path());
    EXPECT_FALSE(view.settings_open);  // the scan closes the page
    ASSERT_TRUE(window.wait_for_scan());
    // The fixture holds one project, "shop", so more than one item would mean that the scan went
    // beyond the picked folder.
    ASSERT_EQ(view.items.size(), 1u);
    EXPECT_FALSE(view.all_drives);
}

TEST(SettingsPage, RulesSaveAtOnceAndDropThePreview) {
    reset_app_folder();
    TempDir fixture;
    write_settings_json(rules_json(fixture.path()));
    OpenWindow window;
    open_settings(window);
    Vornix& view = window.view();

    // The file says nothing about the days, so 30 is the default being shown.
    EXPECT_TRUE(flag_is(window, "days-30", "selected", true));
    click_on_page(window, QStringLiteral("days-7"));
    EXPECT_EQ(saved().days, 7u);
    EXPECT_TRUE(flag_is(window, "days-7", "selected", true));
    EXPECT_TRUE(flag_is(window, "days-30", "selected", false));

    EXPECT_TRUE(flag_is(window, "c-inst", "on", false));
    click_on_page(window, QStringLiteral("c-inst"));
    EXPECT_TRUE(saved().installers);
    EXPECT_TRUE(flag_is(window, "c-inst", "on", true));
    click_on_page(window, QStringLiteral("c-deps"));
    EXPECT_FALSE(saved().deps);
    EXPECT_TRUE(flag_is(window, "c-deps", "on", false));

    // Beside the switch, on the row's label, nothing reacts.
    QQuickItem* box = window.wait_for(QStringLiteral("c-builds"));
    // Two parents up from the switch is the item spanning the whole row. A change to the nesting
    // in the QML would make this point at something else.
    QQuickItem* row = box->parentItem()->parentItem();
    // Scrolls by hand because the click below goes to an item, while click_on_page takes a name.
    // The large margin brings the row well down from the page's top edge.
    scroll_page_to(window, box, 300);
    window.click(row, 1);  // the middle of the row, left of the switch
    EXPECT_TRUE(saved().builds);

    // An empty list still counts as a preview that has run. It is put in place so that the next
    // rule change has something to drop.
    view.preview = std::vector<ScanItem>{};
    request_redraw(view);
    click_on_page(window, QStringLiteral("a-perm"));
    EXPECT_TRUE(saved().permanent);
    EXPECT_FALSE(view.preview.has_value());
    EXPECT_TRUE(flag_is(window, "a-perm", "selected", true));
    EXPECT_FALSE(view.clear_permanent);  // the manual target stays
    click_on_page(window, QStringLiteral("a-trash"));
    EXPECT_FALSE(saved().permanent);

    // The folder from the first file must survive all those saves, and the final comparison covers
    // every setting that Settings compares: file and memory may not drift apart.
    const Settings now = saved();
    EXPECT_EQ(now.folders, std::vector<Path>{fixture.path()});
    EXPECT_EQ(now, view.settings);
}

TEST(SettingsPage, FoldersComeFromThePickerAndKeptPathsAreListedWithTilde) {
    reset_app_folder();
    const HomeFolder home_fixture;
    const std::string code = home_fixture.path() + "/code";
    const std::string other = home_fixture.path() + "/other";
    mkdirp(code);
    mkdirp(other);
    // Leaves out the folder list, which stands for every drive, and keeps two paths that need not
    // exist on disk.
    write_settings_json("{\n  \"check_updates\": false,\n  \"keep\": [\"" + code + "/a\", \"" +
                        code + "/b\"]\n}");
    OpenWindow window;
    open_settings(window);
    Vornix& view = window.view();

    EXPECT_EQ(area(window).look_in(), QStringLiteral("Every drive, including external ones"));
    EXPECT_EQ(window.find(QStringLiteral("rm-f-0")), nullptr);

    click_on_page(window, QStringLiteral("add-folder"));
    answer_picker(code);
    EXPECT_EQ(saved().folders, std::vector<Path>{code});
    EXPECT_EQ(area(window).folders(), QStringList{tilde(code)});
    EXPECT_EQ(area(window).look_in(), QStringLiteral("1 chosen folders"));

    // The same folder again adds nothing; cancelling changes nothing.
    click_on_page(window, QStringLiteral("add-folder"));
    answer_picker(code);
    click_on_page(window, QStringLiteral("add-folder"));
    ASSERT_NE(wait_for_picker(), nullptr);
    // The second wait returns the dialog that is already open; the line above has made sure there
    // is one.
    wait_for_picker()->reject();
    settle();
    click_on_page(window, QStringLiteral("add-folder"));
    answer_picker(other);
    EXPECT_EQ(saved().folders, (std::vector<Path>{code, other}));

    // An index that names nothing (a click from an older frame) changes nothing.
    area(window).removeFolder(2);
    area(window).removeFolder(-1);
    area(window).removeKept(7);
    settle();
    EXPECT_EQ(saved().folders, (std::vector<Path>{code, other}));
    EXPECT_EQ(saved().keep.size(), 2u);

    // Removing the first entry moves the second up to index 0, which is why rm-f-1 has to
    // disappear and not rm-f-0.
    click_on_page(window, QStringLiteral("rm-f-0"));
    EXPECT_EQ(saved().folders, std::vector<Path>{other});
    EXPECT_EQ(area(window).folders(), QStringList{tilde(other)});
    EXPECT_EQ(window.find(QStringLiteral("rm-f-1")), nullptr);

    EXPECT_EQ(area(window).kept(), (QStringList{tilde(code + "/a"), tilde(code + "/b")}));
    // The same name is clicked twice on purpose: after the first removal code/b has moved up to
    // index 0, and the second click takes that one.
    click_on_page(window, QStringLiteral("rm-k-0"));
    EXPECT_EQ(saved().keep, std::vector<Path>{code + "/b"});
    EXPECT_EQ(area(window).kept(), QStringList{tilde(code + "/b")});
    click_on_page(window, QStringLiteral("rm-k-0"));
    EXPECT_TRUE(saved().keep.empty());
    EXPECT_TRUE(view.settings.keep.empty());
    EXPECT_TRUE(area(window).kept().isEmpty());
}

TEST(SettingsPage, PreviewListsWhatTheRulesMatchAndRunNowClearsItAfterTheAlert) {
    reset_app_folder();
    const HomeFolder home_fixture;
    const std::string& fixture = home_fixture.path();
    // The last two arguments are the size in MB and the age in days. Against the default of 30
    // days, "shop" and "blog" match with 3 + 2 = 5 MB, and "fresh", one day old, must stay.
    make_node_project(fixture, "shop", 3, 120);
    make_node_project(fixture, "blog", 2, 100);
    make_node_project(fixture, "fresh", 2, 1);
    // Permanent, so that nothing even reaches a Trash: only the fixture is touched.
    write_settings_json(rules_json(fixture, ",\n  \"permanent\": true"));
    OpenWindow window;
    open_settings(window);
    Vornix& view = window.view();
    ASSERT_EQ(view.settings.folders, std::vector<Path>{fixture});

    EXPECT_EQ(area(window).preview_text(), QStringLiteral("Nothing is removed by a preview"));
    click_on_page(window, QStringLiteral("preview"));
    // The busy text is set within the click itself, so both buttons are already on their way to
    // inactive while the scan runs in the background.
    EXPECT_EQ(view.auto_clean_busy, std::optional<std::string>("Scanning…"));
    EXPECT_TRUE(flag_is(window, "preview", "active", false));
    EXPECT_TRUE(flag_is(window, "run-now", "active", false));
    ASSERT_TRUE(wait_until([&] { return view.preview.has_value(); }, std::chrono::seconds(20)));
    settle();
    EXPECT_EQ(area(window).preview_text(), QStringLiteral("2 items · 5.00 MB"));
    EXPECT_FALSE(area(window).preview_failed());
    // Lines count from 0, so two matches give preview-line-0 and preview-line-1 and no third.
    EXPECT_NE(window.find(QStringLiteral("preview-line-1")), nullptr);
    EXPECT_EQ(window.find(QStringLiteral("preview-line-2")), nullptr);
    EXPECT_TRUE(exists(fixture + "/shop/node_modules"));  // a preview clears nothing

    // "Cancel" changes nothing.
    click_on_page(window, QStringLiteral("run-now"));
    EXPECT_EQ(window.bridge().alert()->message(), QStringLiteral("Run auto-clean now?"));
    window.click(QStringLiteral("alert-button-1"));  // "Cancel"
    EXPECT_FALSE(view.auto_clean_busy.has_value());
    EXPECT_TRUE(exists(fixture + "/shop/node_modules"));

    click_on_page(window, QStringLiteral("run-now"));
    ASSERT_NE(window.wait_for(QStringLiteral("alert")), nullptr);
    // Checked once more right before the confirmation, as what follows deletes for good. A
    // different folder list ends the test here, with the alert still unanswered.
    ASSERT_EQ(view.settings.folders, std::vector<Path>{fixture});
    EXPECT_TRUE(window.bridge().alert()->detail().startsWith(
        QStringLiteral("Vornix will scan, then permanently delete everything")));
    window.click(QStringLiteral("alert-button-0"));  // "Run now"
    EXPECT_EQ(view.auto_clean_busy, std::optional<std::string>("Cleaning…"));
    // An empty busy text marks the end of the run. The files and the history are looked at after
    // that, since before it the deletion may be half done.
    ASSERT_TRUE(wait_until([&] { return !view.auto_clean_busy; }, std::chrono::seconds(20)));
    settle();
    EXPECT_FALSE(exists(fixture + "/shop/node_modules"));
    EXPECT_FALSE(exists(fixture + "/blog/node_modules"));
    EXPECT_TRUE(exists(fixture + "/fresh/node_modules"));
    // The list from the earlier preview names folders that are now gone, so the run has to drop
    // it.
    EXPECT_FALSE(view.preview.has_value());
    // One entry for two openings of the alert: the cancelled one must leave no trace in the
    // history.
    ASSERT_EQ(view.history.size(), 1u);
    ASSERT_EQ(area(window).history().size(), 1);
    const QVariantMap line = area(window).history().front().toMap();
    EXPECT_TRUE(line.value("label").toString().endsWith(QStringLiteral(" · manual")));
    EXPECT_EQ(line.value("value").toString(), QStringLiteral("2 items · 5.00 MB"));
    EXPECT_NE(window.find(QStringLiteral("history-line-0")), nullptr);

    // A preview that could not run says so, as a failure.
    view.preview_error =
        "Couldn't start the preview: Resource temporarily unavailable (os error 11)";
    request_redraw(view);
    settle();
    EXPECT_EQ(area(window).preview_text(),
              QStringLiteral(
                  "Couldn't start the preview: Resource temporarily unavailable (os error 11)"));
    EXPECT_TRUE(area(window).preview_failed());
    // Takes out the error that was put in by hand, so that the next preview starts without it.
    view.preview_error.reset();

    // Nothing left to match: an empty result reads as nothing found.
    click_on_page(window, QStringLiteral("preview"));
    // This wait means something because the run left `preview` empty. With an old result still
    // there it would return at once.
    ASSERT_TRUE(wait_until([&] { return view.preview.has_value(); }, std::chrono::seconds(20)));
    settle();
    EXPECT_EQ(area(window).preview_text(), QStringLiteral("0 items · 0 B"));
    EXPECT_EQ(window.find(QStringLiteral("preview-line-0")), nullptr);
}

TEST(SettingsPage, ThePageKeepsItsOffsetWhileJobsChangeWhatItShows) {
    reset_app_folder();
    const HomeFolder home_fixture;
    const std::string& fixture = home_fixture.path();
    // Twelve projects of 90 days all match, more than the page lists: eight lines are drawn and
    // the rest become "and 4 more".
    for (int i = 0; i < 12; ++i) make_node_project(fixture, "p" + std::to_string(i), 1, 90);
    write_settings_json(rules_json(fixture));
    OpenWindow window;
    open_settings(window);
    Vornix& view = window.view();

    click_on_page(window, QStringLiteral("preview"));
    const qreal offset = page_offset(window);
    // From an offset of 0, a page that jumped to its top would look unchanged, so the test insists
    // on having scrolled first.
    ASSERT_GT(offset, 0);
    ASSERT_TRUE(wait_until([&] { return view.preview.has_value(); }, std::chrono::seconds(20)));
    settle();
    EXPECT_EQ(page_offset(window), offset);
    EXPECT_EQ(area(window).preview_more(), QStringLiteral("and 4 more"));

    // Further redraws (a poll, the switch card changing) leave the offset alone too.
    view.agent_installed = true;
    request_redraw(view);
    settle(std::chrono::milliseconds(300));
    EXPECT_EQ(page_offset(window), offset);

    // Closed and opened again, the page starts at its top.
    window.click(QStringLiteral("settings-link"));
    window.click(QStringLiteral("settings-link"));
    ASSERT_TRUE(view.settings_open);
    EXPECT_EQ(page_offset(window), 0);
}

TEST(SettingsPage, AFrameAnnouncesOnlyThePartsOfThePageThatChanged) {
    reset_app_folder();
    TempDir fixture;
    write_settings_json(rules_json(fixture.path()));
    OpenWindow window;
    open_settings(window);
    Vornix& view = window.view();
    SettingsArea& page = area(window);
    // The spies are attached after the page has opened, so the signals sent while it filled in are
    // not counted.
    QSignalSpy drives(&page, &SettingsArea::drivesChanged);
    QSignalSpy days(&page, &SettingsArea::dayOptionsChanged);
    QSignalSpy history(&page, &SettingsArea::historyChanged);
    QSignalSpy preview(&page, &SettingsArea::previewTextChanged);

    set_status(view, "Something else changed.", false);
    request_redraw(view);
    settle();
    // Counts cannot be negative, so a sum of 0 means that each of the four signals stayed silent.
    EXPECT_EQ(drives.count() + days.count() + history.count() + preview.count(), 0);

    click_on_page(window, QStringLiteral("days-90"));
    // Exactly one signal: a second would mean that the same change was announced again by a later
    // frame.
    EXPECT_EQ(days.count(), 1);
    EXPECT_EQ(drives.count() + history.count() + preview.count(), 0);
}

TEST(SettingsPage, AClosedPageIsLeftAloneAndShowsWhatChangedTheMomentItOpens) {
    reset_app_folder();
    TempDir fixture;
    write_settings_json(rules_json(fixture.path()));
    OpenWindow window;
    Vornix& view = window.view();
    SettingsArea& page = area(window);
    QSignalSpy days(&page, &SettingsArea::dayOptionsChanged);
    QSignalSpy history(&page, &SettingsArea::historyChanged);

    // Both values are changed in the view behind the page's back. The redraw that follows would
    // announce them if the page were open.
    view.settings.days = 90;
    view.history.push_back(vornix::Run{1766750400, true, 3, 912'261'120, 0, std::nullopt});
    request_redraw(view);
    settle();
    EXPECT_EQ(days.count() + history.count(), 0);

    open_settings(window);
    // Uses find and not flag_is, because the value has to be right as soon as the page is there,
    // without waiting for a later frame to correct it.
    EXPECT_TRUE(window.find(QStringLiteral("days-90"))->property("selected").toBool());
    EXPECT_FALSE(window.find(QStringLiteral("days-30"))->property("selected").toBool());
    EXPECT_NE(window.find(QStringLiteral("history-line-0")), nullptr);
}

TEST(SettingsPage, TheBackgroundRunSwitchGoesThroughLaunchctl) {
    reset_app_folder();
    // Declared before the window, so PATH is in place when the window starts and is restored after
    // it has closed.
    const StandInLaunchctl launchctl;
    TempDir fixture;
    write_settings_json(rules_json(fixture.path()));
    OpenWindow window;
    open_settings(window);
    Vornix& view = window.view();
    // Whether the agent is installed is unknown at first and is filled in later. The switch is
    // clicked once the answer is there.
    ASSERT_TRUE(wait_until([&] { return view.agent_installed.has_value(); }));
    EXPECT_FALSE(*view.agent_installed);
    EXPECT_FALSE(area(window).auto_clean_on());
    EXPECT_EQ(area(window).master_text(),
              QStringLiteral("Off. Turn it on to clear unused folders on a schedule."));

    click_on_page(window, QStringLiteral("master"));
    EXPECT_EQ(area(window).master_text(), QStringLiteral("Turning on…"));
    EXPECT_TRUE(flag_is(window, "preview", "active", false));
    click_on_page(window, QStringLiteral("master"));  // ignored while it turns on
    ASSERT_TRUE(wait_until([&] { return !view.auto_clean_busy; }));
    settle();
    EXPECT_TRUE(area(window).auto_clean_on());
    EXPECT_EQ(
        area(window).master_text(),
        QStringLiteral("On. Runs every day at 12:00 in the background, even with Vornix closed."));
    EXPECT_TRUE(saved().enabled);
    EXPECT_TRUE(exists(agent_path()));
    // "unload -w" contains "load -w", so this search alone would also accept an unload. The next
    // line rules that out, and with it a second click that was taken as turning off.
    EXPECT_NE(launchctl.calls().find("load -w " + agent_path()), std::string::npos);
    EXPECT_EQ(launchctl.calls().find("unload -w"), std::string::npos);

    click_on_page(window, QStringLiteral("master"));
    EXPECT_EQ(area(window).master_text(), QStringLiteral("Turning off…"));
    ASSERT_TRUE(wait_until([&] { return !view.auto_clean_busy; }));
    settle();
    EXPECT_FALSE(area(window).auto_clean_on());
    EXPECT_FALSE(saved().enabled);
    // Turning off has to undo all three parts: the saved flag, the file on disk and the job known
    // to launchctl.
    EXPECT_FALSE(exists(agent_path()));
    EXPECT_NE(launchctl.calls().find("unload -w " + agent_path()), std::string::npos);
}

TEST(SettingsPage, ARefusedBackgroundRunLeavesTheSwitchOffAndSaysWhy) {
    reset_app_folder();
    // Exits with 1 and writes the reason to standard error, which is the text expected after the
    // colon in the status line.
    const StandInLaunchctl launchctl(1, "Load failed: 5: Input/output error");
    TempDir fixture;
    write_settings_json(rules_json(fixture.path()));
    OpenWindow window;
    open_settings(window);
    Vornix& view = window.view();

    click_on_page(window, QStringLiteral("master"));
    ASSERT_TRUE(wait_until([&] { return !view.auto_clean_busy; }));
    settle();
    EXPECT_FALSE(area(window).auto_clean_on());
    // The refused start must not be saved either, or the next launch would read the switch as on.
    EXPECT_FALSE(saved().enabled);
    EXPECT_EQ(view.status,
              std::optional<std::string>("Couldn't change the background task: Load failed: 5: "
                                         "Input/output error"));
    EXPECT_TRUE(view.status_is_error);
}

TEST(SettingsPage, WithoutLaunchctlTheSwitchSaysItCouldNotStartIt) {
    reset_app_folder();
    TempDir fixture;
    write_settings_json(rules_json(fixture.path()));
    // Replaces PATH entirely, so the program cannot be started at all. This differs from the
    // refusal above, where launchctl runs and answers with an error; here the message comes from
    // the system.
    const ScopedEnv path("PATH", fixture.path().c_str());  // holds no launchctl
    {
        OpenWindow window;
        open_settings(window);
        Vornix& view = window.view();
        click_on_page(window, QStringLiteral("master"));
        ASSERT_TRUE(wait_until([&] { return !view.auto_clean_busy; }));
        EXPECT_FALSE(view.settings.enabled);
        EXPECT_EQ(view.status,
                  std::optional<std::string>("Couldn't change the background task: No such file "
                                             "or directory (os error 2)"));
    }
}

TEST(SettingsPage, WhileACheckRunsTheUpdatesRowHasNoButton) {
    reset_app_folder();
    write_settings_json("{\n  \"check_updates\": false\n}");
    // Declared outside the block so that this share of the queue outlives the window and the
    // server, and can be used to watch the other owners let go.
    std::shared_ptr<JobQueue> queue;
    {
        LoopbackServer server;  // its end lets the held request go
        // The server takes the request but holds back even the headers, so the check stays in its
        // running state for as long as the test looks at it.
        server.route("/update.json", Reply{200, "", true, Reply::Stall::BeforeHeaders});
        // Set before the window opens. Objects are destroyed in reverse order, so the window
        // closes first and the server, whose end releases the held request, goes last.
        const ScopedEnv address("VORNIX_UPDATE_URL", server.url("/update.json").c_str());
        OpenWindow window;
        queue = window.view().job_queue;
        open_settings(window);
        click_on_page(window, QStringLiteral("about-check"));
        // A request seen by the server proves that the check has really left, so the state below
        // is that of a check waiting for its answer.
        ASSERT_TRUE(wait_until([&] { return !server.requests().empty(); }));
        settle();
        EXPECT_TRUE(std::holds_alternative<Checking>(window.view().update_state));
        EXPECT_EQ(area(window).update_description(), QStringLiteral("Checking…"));
        EXPECT_EQ(window.find(QStringLiteral("about-check")), nullptr);
        EXPECT_EQ(window.find(QStringLiteral("about-update")), nullptr);
    }
    // The check's thread lets go of the queue as it ends; the test process must not end under
    // it (its HTTP client's per-thread state would read as leaked).
    EXPECT_TRUE(wait_until([&] { return queue.use_count() == 1; }));
}

TEST(SettingsPage, UpdateButtonsFollowTheCheckAgainstALoopbackServer) {
    reset_app_folder();
    write_settings_json("{\n  \"check_updates\": false\n}");
    LoopbackServer server;
    server.route("/update.json", Reply{404, "missing"});
    const ScopedEnv address("VORNIX_UPDATE_URL", server.url("/update.json").c_str());
    // Outlives the window in the block below, so every link the window opens while it closes or
    // runs is caught here.
    OpenedUrls opened;
    {
        OpenWindow window;
        open_settings(window);
        Vornix& view = window.view();

        EXPECT_EQ(area(window).update_description(),
                  QStringLiteral("Updates are signed and checked before they're installed."));
        QQuickItem* check = window.wait_for(QStringLiteral("about-check"));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->property("label").toString(), QStringLiteral("Check for updates"));
        click_on_page(window, QStringLiteral("about-check"));
        // A loopback answer can arrive before this line runs, so a check that has already failed
        // is as acceptable as one still under way.
        EXPECT_TRUE(std::holds_alternative<Checking>(view.update_state) ||
                    std::holds_alternative<Failed>(view.update_state));
        ASSERT_TRUE(wait_until([&] { return std::holds_alternative<Failed>(view.update_state); }));
        settle();
        EXPECT_TRUE(area(window).update_description().startsWith(
            QStringLiteral("Couldn't check for updates")));
        EXPECT_EQ(window.wait_for(QStringLiteral("about-check"))->property("label").toString(),
                  QStringLiteral("Try again"));

        // Answered with a signature that does not verify: still a failure, shown as one.
        server.route("/update.json", Reply{200, "{\"version\": \"9.0.0\"}"});
        server.route("/update.json.sig", Reply{200, std::string(128, '0')});
        click_on_page(window, QStringLiteral("about-check"));
        // The first check made one request and this one makes two, the file and its signature,
        // hence 3. Waiting for Failed alone could be satisfied by the state left from the first
        // check.
        ASSERT_TRUE(wait_until([&] { return server.requests().size() >= 3; }));
        ASSERT_TRUE(wait_until([&] { return std::holds_alternative<Failed>(view.update_state); }));
        settle();
        EXPECT_EQ(window.wait_for(QStringLiteral("about-check"))->property("label").toString(),
                  QStringLiteral("Try again"));

        // An offer outside an application bundle: "Download" opens the download page.
        view.update_state = Available{UpdateInfo{"0.2.0", "https://example.invalid/u.zip", ""}};
        request_redraw(view);
        settle();
        EXPECT_EQ(area(window).update_description(), QStringLiteral("Version 0.2.0 is available."));
        EXPECT_EQ(window.find(QStringLiteral("about-check")), nullptr);
        QQuickItem* install = window.wait_for(QStringLiteral("about-update"));
        ASSERT_NE(install, nullptr);
        EXPECT_EQ(install->property("label").toString(), QStringLiteral("Download"));
        EXPECT_TRUE(install->property("primary").toBool());
        click_on_page(window, QStringLiteral("about-update"));
        // One opened address and an unchanged state show that the button handed the download to
        // the desktop and did not start an install.
        EXPECT_EQ(opened.urls.size(), 1u);
        EXPECT_TRUE(std::holds_alternative<Available>(view.update_state));

        // While installing there is no button at all.
        view.update_state = Installing{"0.2.0"};
        request_redraw(view);
        settle();
        EXPECT_EQ(area(window).update_description(), QStringLiteral("Installing 0.2.0…"));
        EXPECT_EQ(window.find(QStringLiteral("about-update")), nullptr);
        EXPECT_EQ(window.find(QStringLiteral("about-check")), nullptr);

        // The links open their addresses; the automatic check is a saved switch.
        click_on_page(window, QStringLiteral("about-site"));
        click_on_page(window, QStringLiteral("about-help"));
        click_on_page(window, QStringLiteral("about-privacy"));
        // Index 0 is the download page from before, so the three links clicked here are 1, 2 and 3
        // in click order.
        ASSERT_EQ(opened.urls.size(), 4u);
        // rfind with position 0 tries the very start of the text, so a result of 0 means that the
        // address begins with that scheme.
        EXPECT_EQ(opened.urls[1].rfind("https://", 0), 0u);
        EXPECT_EQ(opened.urls[2].rfind("mailto:", 0), 0u);
        EXPECT_EQ(opened.urls[3].rfind("https://", 0), 0u);

        // Off because the file written at the start says so. The click has to reach both the file
        // and the drawn switch.
        EXPECT_TRUE(flag_is(window, "auto-update", "on", false));
        click_on_page(window, QStringLiteral("auto-update"));
        EXPECT_TRUE(saved().check_updates);
        EXPECT_TRUE(flag_is(window, "auto-update", "on", true));
    }
}

}  // namespace vornix::test

#include "settings_page_test.moc"

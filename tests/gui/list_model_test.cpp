/*
 * Drives a list model through changes of its rows and compares the signals it sends, and what its
 * rows read meanwhile, with exact expected lists; a last test checks how Qt keys turn into key
 * events. LetterModel hands its base class one key per letter and one signature per look, and the
 * base class works out the inserts, removes and data changes. Recorder listens to those signals,
 * so a test shows a first list, attaches the recorder and then shows the second. Row numbers in an
 * expected change count the rows as they stand when that signal goes out.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <string>
#include <vector>

#include "gui/key_names.hpp"
#include "gui/precise_list_model.hpp"
#include "gui_harness.hpp"

namespace vornix::test {
namespace {

// Rows are letters; each row's data is the letter of the newest list it stands for, so a test
// can see what the view would read at every step of an update.
class LetterModel : public PreciseListModel {
  public:
    void show(const std::string& letters, const std::string& looks = {}) {
        // Set before update_rows, because views and the tester call data() from inside the update,
        // and current_row() already gives positions in the newest list by then.
        shown_ = letters;
        std::vector<std::uint64_t> keys(letters.begin(), letters.end());
        std::vector<std::uint64_t> signatures(letters.size());
        // Rows without a look keep signature 0, so two calls without looks differ by their letters
        // alone. Looks beyond the last letter are ignored.
        for (std::size_t i = 0; i < looks.size() && i < letters.size(); ++i)
            signatures[i] = looks[i];
        update_rows(std::move(keys), std::move(signatures));
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        // No value means the row is still counted but has no place in the newest list: it is about
        // to be removed. The text "gone" makes such a row visible in rows().
        const std::optional<std::size_t> row = current_row(index.row());
        if (!row) return QStringLiteral("gone");
        return QString(QChar(shown_[*row]));
    }
    std::string rows() const {
        std::string all;
        for (int r = 0; r < rowCount(); ++r)
            all += data(index(r), Qt::DisplayRole).toString().toStdString();
        return all;
    }

  private:
    std::string shown_;
};

// One signal with its rows, `first` and `last` both included: {'r', 1, 4} takes away four rows.
struct Change {
    char kind;  // 'r' removed, 'i' inserted, 'c' changed
    int first;
    int last;
    bool operator==(const Change&) const = default;
};

// Attach it after the first show(), so that only the update under test is recorded. The lambdas
// hold `this`, so the recorder has to outlive every later update of the model.
class Recorder {
  public:
    explicit Recorder(LetterModel& model)
        : tester_(&model, QAbstractItemModelTester::FailureReportingMode::Fatal) {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int a, int b) {
                             changes.push_back({'r', a, b});
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int a, int b) {
                             changes.push_back({'i', a, b});
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& a, const QModelIndex& b) {
                             changes.push_back({'c', a.row(), b.row()});
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [this] { ++resets; });
    }
    std::vector<Change> changes;
    int resets = 0;

  private:
    QAbstractItemModelTester tester_;
};

TEST(PreciseListModel, SendsTheFewestInsertsRemovesAndChangesNeverAReset) {
    start_gui_world();
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::vector<Change> changes;
    };
    // Removes come last to first, so the numbers of the rows still to go stay valid; inserts come
    // first to last, and data changes follow. For "one moved", removing row 0 of abcd leaves bcd,
    // and inserting at 2 gives bcad. A letter replaced in place is a change of its row, not a
    // remove and an insert.
    const std::vector<Case> cases = {
        {"finds merged in", "acef", "abcdefg", {{'i', 1, 1}, {'i', 3, 3}, {'i', 6, 6}}},
        {"items cleared", "abcdef", "bde", {{'r', 5, 5}, {'r', 2, 2}, {'r', 0, 0}}},
        {"a run filtered out", "abcdef", "af", {{'r', 1, 4}}},
        {"emptied", "abc", "", {{'r', 0, 2}}},
        {"filled", "", "xyz", {{'i', 0, 2}}},
        {"one moved", "abcd", "bcad", {{'r', 0, 0}, {'i', 2, 2}}},
        {"one replaced", "abcd", "abxd", {{'c', 2, 2}}},
        {"every row another", "abc", "xyz", {{'c', 0, 2}}},
        {"replaced and one more", "abc", "axyz", {{'i', 3, 3}, {'c', 1, 2}}},
        {"nothing changed", "abc", "abc", {}},
    };
    for (const Case& c : cases) {
        LetterModel model;
        model.show(c.before);
        Recorder recorder(model);
        model.show(c.after);
        // Compares the order of the signals too, not only which ones were sent.
        EXPECT_EQ(recorder.changes, c.changes) << c.name;
        EXPECT_EQ(recorder.resets, 0) << c.name;
        EXPECT_EQ(model.rows(), c.after) << c.name;
    }
}

TEST(PreciseListModel, ManyScatteredChangesMoveTheRowsOffScreenInOneGoAndLeaveThoseOnScreen) {
    start_gui_world();
    // 40 rows; a new one after every fourth, as a removed filter brings hidden rows back.
    std::string before;
    std::string after;
    // The old rows are the 40 characters from '0' to 'W' and the new ones 'a' to 'j', so no
    // letter, and therefore no key, occurs twice.
    for (char c = '0'; c < '0' + 40; ++c) {
        before += c;
        after += c;
        if ((c - '0') % 4 == 3) after += static_cast<char>('a' + (c - '0') / 4);
    }
    LetterModel model;
    model.show(before);
    model.setVisibleRows(16, 23);
    Recorder recorder(model);
    model.show(after);
    EXPECT_EQ(model.rows(), after);
    EXPECT_EQ(recorder.resets, 0);
    // Removes run from the last row to the first, so their rows are the old ones.
    for (const Change& change : recorder.changes) {
        if (change.kind == 'r') {
            EXPECT_TRUE(change.last < 16 || change.first > 23)
                << change.first << "-" << change.last;
        }
    }
    // Ten inserts one by one would each move the rows below them: off screen (with a margin of
    // eight rows) the rows go and come back in one remove and one insert on each side.
    EXPECT_EQ(recorder.changes, (std::vector<Change>{{'r', 32, 39},
                                                     {'r', 0, 7},
                                                     {'i', 0, 9},
                                                     {'i', 14, 14},
                                                     {'i', 19, 19},
                                                     {'i', 24, 24},
                                                     {'i', 29, 29},
                                                     {'i', 34, 34},
                                                     {'i', 39, 49}}));
}

TEST(PreciseListModel, RowsReadTheNewestListWhileTheUpdateRuns) {
    start_gui_world();
    LetterModel model;
    model.show("abcdef");
    std::vector<std::string> seen;
    const auto look = [&] { seen.push_back(model.rows()); };
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model, look);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, look);
    model.show("xbdfy");
    // After each step every row that stays shows its own letter, the row that x replaces
    // shows x, and rows about to go show none.
    EXPECT_EQ(seen, (std::vector<std::string>{"xbgonedf", "xbdf", "xbdfy"}));
}

TEST(PreciseListModel, ChangedLooksAreSentAsDataChangesOfTheirRows) {
    start_gui_world();
    LetterModel model;
    model.show("abcd", "1111");
    Recorder recorder(model);
    model.show("abcd", "1221");
    EXPECT_EQ(recorder.changes, (std::vector<Change>{{'c', 1, 2}}));
    recorder.changes.clear();
    // Each old letter keeps its look (a 1, b 2, c 2, d 1), although c and d move down a row. The
    // new x brings look 9 with its insert and needs no data change of its own.
    model.show("abxcd", "12921");
    EXPECT_EQ(recorder.changes, (std::vector<Change>{{'i', 2, 2}}));
}

TEST(KeyNames, QtKeysReachTheKeyHandlerAsTheControllerNamesThem) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::string name;
        bool command;
        bool shift;
    };
    // Control and Meta both count as command. With Control held the text is a control character,
    // "\x0b" for K, yet the name must still be "k", so the text can't be what names that key.
    const std::vector<Case> cases = {
        {Qt::Key_Return, {}, "\r", "enter", false, false},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "enter", false, false},
        {Qt::Key_A, Qt::ShiftModifier, "A", "a", false, true},
        {Qt::Key_K, Qt::ControlModifier, "\x0b", "k", true, false},
        {Qt::Key_R, Qt::MetaModifier, "r", "r", true, false},
        {Qt::Key_Backspace, Qt::ControlModifier, "\b", "backspace", true, false},
        {Qt::Key_Escape, {}, "\x1b", "escape", false, false},
        {Qt::Key_Space, {}, " ", "space", false, false},
        {Qt::Key_Up, {}, "", "up", false, false},
        {Qt::Key_7, {}, "7", "7", false, false},
        {Qt::Key_Eacute, {}, QStringLiteral("é"), "é", false, false},
    };
    for (const Case& c : cases) {
        const KeyEvent event = key_event_from_qt(c.key, c.modifiers, c.text);
        EXPECT_EQ(event.key, c.name) << c.name;
        EXPECT_EQ(event.modifiers.command, c.command) << c.name;
        EXPECT_EQ(event.modifiers.shift, c.shift) << c.name;
        // Text is passed on exactly when Qt gave some, control characters included; the Up key has
        // none.
        EXPECT_EQ(event.text.has_value(), !c.text.isEmpty()) << c.name;
    }
}

}  // namespace
}  // namespace vornix::test

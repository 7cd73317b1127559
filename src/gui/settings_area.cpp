/*
 * Turns the app state of a frame into the values and lists QML reads for the settings page, and
 * passes clicks on that page back to the app's handlers. While the page is open, refresh builds a
 * new page from the view, compares it with the stored one part by part, and converts and announces
 * the parts that differ. Clicks run through the bridge's act, which hands the handler the state to
 * work on. Some of them first consult the stored page, so the click is judged by the page last
 * built.
 */
#include "gui/settings_area.hpp"

#include <utility>

#include "app/clear_commands.hpp"
#include "app/row_handlers.hpp"
#include "app/settings_commands.hpp"
#include "app/update_commands.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "view/settings_options.hpp"
#include "view/settings_texts.hpp"

namespace vornix {

namespace {

// QML looks the entries up by these key strings, so a key renamed here alone still compiles but
// reads as undefined in the delegate. The same holds for the other map builders below.
QVariantList choice_list(const std::vector<ChoiceView>& choices) {
    QVariantList list;
    for (const ChoiceView& c : choices) {
        list.push_back(
            QVariantMap{{"id", qtext(c.id)}, {"label", qtext(c.label)}, {"selected", c.selected}});
    }
    return list;
}

// Serves both the drives and the category switches, so a key added or changed here reaches both
// lists.
QVariantList switch_list(const std::vector<SwitchRowView>& rows) {
    QVariantList list;
    for (const SwitchRowView& r : rows) {
        list.push_back(QVariantMap{{"id", qtext(r.id)},
                                   {"label", qtext(r.label)},
                                   {"description", qtext(r.description)},
                                   {"on", r.on}});
    }
    return list;
}

QStringList string_list(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list.push_back(qtext(line));
    return list;
}

// The idle time and the size arrive as finished text, so QML only places them and does no
// formatting of its own.
QVariantList preview_list(const std::vector<PreviewLine>& lines) {
    QVariantList list;
    for (const PreviewLine& l : lines) {
        list.push_back(QVariantMap{{"project", qtext(l.project)},
                                   {"name", qtext(l.name)},
                                   {"idle", qtext(l.idle)},
                                   {"size", qtext(l.size)}});
    }
    return list;
}

// The isNote flag stays a bool beside the two texts, so a delegate can tell a note from an
// ordinary line without looking at the wording.
QVariantList history_list(const std::vector<HistoryLine>& lines) {
    QVariantList list;
    for (const HistoryLine& l : lines) {
        list.push_back(QVariantMap{
            {"label", qtext(l.label)}, {"value", qtext(l.value)}, {"isNote", l.is_note}});
    }
    return list;
}

// A QML index that still names a row of a list of `size`.
bool names_row(int index, std::size_t size) {
    // The sign is tested first so that the cast never sees a negative value. For a size of 3, rows
    // 0 to 2 pass, while 3 and -1 fail.
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// Called once, by the constructor. The result backs a CONSTANT property, so QML is never told of a
// later change, and a new text needs its key added here before QML can read it.
QVariantMap text_map(const SettingsTexts& t) {
    return {
        {"title", qtext(t.title)},
        {"appearance", qtext(t.appearance)},
        {"theme", qtext(t.theme)},
        {"themeDescription", qtext(t.theme_description)},
        {"drives", qtext(t.drives)},
        {"scanOneFolder", qtext(t.scan_one_folder)},
        {"scanOneFolderDescription", qtext(t.scan_one_folder_description)},
        {"chooseFolder", qtext(t.choose_folder)},
        {"clearing", qtext(t.clearing)},
        {"sendClearedTo", qtext(t.send_cleared_to)},
        {"sendClearedToDescription", qtext(t.send_cleared_to_description)},
        {"autoClean", qtext(t.auto_clean)},
        {"cleanAutomatically", qtext(t.clean_automatically)},
        {"rules", qtext(t.rules)},
        {"unusedFor", qtext(t.unused_for)},
        {"unusedForDescription", qtext(t.unused_for_description)},
        {"sendTo", qtext(t.send_to)},
        {"sendToDescription", qtext(t.send_to_description)},
        {"where", qtext(t.where)},
        {"lookIn", qtext(t.look_in)},
        {"addFolder", qtext(t.add_folder)},
        {"remove", qtext(t.remove)},
        {"neverClean", qtext(t.never_clean)},
        {"previewCaption", qtext(t.preview_caption)},
        {"rulesMatch", qtext(t.rules_match)},
        {"preview", qtext(t.preview)},
        {"runNow", qtext(t.run_now)},
        {"background", qtext(t.background)},
        {"history", qtext(t.history)},
        {"about", qtext(t.about)},
        {"updates", qtext(t.updates)},
        {"checkAutomatically", qtext(t.check_automatically)},
        {"checkAutomaticallyDescription", qtext(t.check_automatically_description)},
    };
}

}  // namespace

// Only the fixed texts are filled here. The page and its lists keep their default values until the
// first refresh that finds the page open.
SettingsArea::SettingsArea(Bridge& bridge) : BridgeArea(bridge), texts_(text_map(SETTINGS_TEXTS)) {}

void SettingsArea::refresh(const Vornix& view, const Palette&) {
    // Nothing of a closed page can be seen: it is brought up to date in the frame that opens it.
    if (!view.settings_open) return;
    // The page is built from the view alone and in full on each open frame; the savings come
    // later, in skipping the conversions and signals of equal parts.
    SettingsPage next = settings_page({.settings = view.settings,
                                       .dark = view.dark,
                                       .drives = view.drives,
                                       .drive_enabled = view.drive_enabled,
                                       .operation_label = view.operation_label,
                                       .scanning = view.scanning,
                                       .clear_permanent = view.clear_permanent,
                                       .agent_installed = view.agent_installed,
                                       .auto_clean_busy = view.auto_clean_busy,
                                       .preview = view.preview,
                                       .preview_error = view.preview_error,
                                       .history = view.history,
                                       .update_state = view.update_state,
                                       .runs_from_bundle = view.runs_from_bundle,
                                       .home = view.home});
    // True for the first open frame only, and then every part is announced. Otherwise a part that
    // happens to equal its default value would be skipped. The exchange stands after the closed
    // check, so frames with the page closed do not use it up.
    const bool all = std::exchange(first_, false);
    // The new page is in place before the first signal, because many getters read page_ directly
    // and a binding may call them while the signal is being emitted. After a closed spell, old is
    // the page as last shown, so reopening announces just what changed in between.
    SettingsPage old = std::exchange(page_, std::move(next));
    const SettingsPage& now = page_;

    // Each part is converted and announced only when it differs from the last frame's.
    const auto changed = [all](const auto& a, const auto& b) { return all || !(a == b); };
    // The list is rebuilt before its signal, or a binding that reacts at once would read the old
    // one. The other converted lists below keep the same order.
    if (changed(old.theme_options, now.theme_options)) {
        theme_options_ = choice_list(now.theme_options);
        Q_EMIT themeOptionsChanged();
    }
    if (changed(old.drives, now.drives)) {
        drives_ = switch_list(now.drives);
        Q_EMIT drivesChanged();
    }
    // No converted copy exists for this part: the getter reads the flag from page_, so the signal
    // alone is enough. The other parts without an assignment work the same way.
    if (changed(old.choose_folder_enabled, now.choose_folder_enabled)) {
        Q_EMIT chooseFolderEnabledChanged();
    }
    if (changed(old.manual_targets, now.manual_targets)) {
        manual_targets_ = choice_list(now.manual_targets);
        Q_EMIT manualTargetsChanged();
    }
    if (changed(old.auto_clean_on, now.auto_clean_on)) Q_EMIT autoCleanOnChanged();
    if (changed(old.master_text, now.master_text)) Q_EMIT masterTextChanged();
    if (changed(old.day_options, now.day_options)) {
        day_options_ = choice_list(now.day_options);
        Q_EMIT dayOptionsChanged();
    }
    if (changed(old.categories, now.categories)) {
        categories_ = switch_list(now.categories);
        Q_EMIT categoriesChanged();
    }
    if (changed(old.auto_clean_targets, now.auto_clean_targets)) {
        auto_clean_targets_ = choice_list(now.auto_clean_targets);
        Q_EMIT autoCleanTargetsChanged();
    }
    if (changed(old.look_in, now.look_in)) Q_EMIT lookInChanged();
    if (changed(old.folders, now.folders)) {
        folders_ = string_list(now.folders);
        Q_EMIT foldersChanged();
    }
    if (changed(old.kept, now.kept)) {
        kept_ = string_list(now.kept);
        Q_EMIT keptChanged();
    }
    // The text and its failed flag share one signal, so a change in either one makes QML read both
    // again. A failure with unchanged wording is still announced.
    if (changed(old.preview_text, now.preview_text) ||
        changed(old.preview_failed, now.preview_failed)) {
        Q_EMIT previewTextChanged();
    }
    if (changed(old.auto_clean_buttons_enabled, now.auto_clean_buttons_enabled)) {
        Q_EMIT autoCleanButtonsEnabledChanged();
    }
    if (changed(old.preview_lines, now.preview_lines)) {
        preview_lines_ = preview_list(now.preview_lines);
        Q_EMIT previewLinesChanged();
    }
    if (changed(old.preview_more, now.preview_more)) Q_EMIT previewMoreChanged();
    if (changed(old.history, now.history)) {
        history_ = history_list(now.history);
        Q_EMIT historyChanged();
    }
    // Covers the description and the button together, as both properties are read from this one
    // part and notify through the same signal.
    if (changed(old.update, now.update)) Q_EMIT updateRowChanged();
    if (changed(old.check_updates, now.check_updates)) Q_EMIT checkUpdatesChanged();
}

QString SettingsArea::caption(const QString& title) const {
    return qtext(caption_text(title.toStdString()));
}

// With no value there is no line to show, and QML gets an empty string.
QString SettingsArea::preview_more() const {
    return page_.preview_more ? qtext(*page_.preview_more) : QString();
}

QString SettingsArea::update_description() const {
    return qtext(page_.update.description);
}

// An empty map stands for no button. Otherwise the action is left out of the map, since
// updateButtonClicked takes it from page_ rather than from QML.
QVariantMap SettingsArea::update_button() const {
    if (!page_.update.button) return {};
    const UpdateButton& b = *page_.update.button;
    return {{"id", qtext(b.id)}, {"label", qtext(b.label)}, {"primary", b.primary}};
}

QString SettingsArea::version() const {
    return qtext(version_label());
}

// The address is not handed to QML. A click sends back the row, and openLink finds the address in
// about_links again, so the order here must stay that of about_links.
QVariantList SettingsArea::links() const {
    QVariantList list;
    for (const AboutLink& link : about_links()) {
        list.push_back(QVariantMap{{"id", qtext(link.id)}, {"label", qtext(link.label)}});
    }
    return list;
}

QStringList SettingsArea::background_notes() const {
    QStringList notes;
    for (std::string_view note : BACKGROUND_RUN_NOTES) notes.push_back(qtext(note));
    return notes;
}

// The namespace is spelled out because this method has the same name as the free function and
// would hide it.
QString SettingsArea::nothing_kept_text() const {
    return qtext(vornix::nothing_kept_text(PLATFORM_NAMES));
}

QString SettingsArea::no_runs_text() const {
    return qtext(NO_RUNS_TEXT);
}

// The row is looked up in the fixed THEME_OPTIONS table and not in the list QML was given, so the
// displayed options must keep the order of that table. The days and category handlers rely on
// their own tables likewise.
void SettingsArea::themeOption(int row) {
    if (!names_row(row, THEME_OPTIONS.size())) return;
    bridge_.act([&](Vornix& v) { on_theme_option(v, std::string(THEME_OPTIONS[row].mode)); });
}

// Only the sign is tested here, since the cast would turn -1 into the largest size_t. The folder
// and kept-path removals do the same.
void SettingsArea::driveSwitch(int index) {
    if (index < 0) return;
    bridge_.act([&](Vornix& v) { on_drive_switch(v, static_cast<std::size_t>(index)); });
}

void SettingsArea::chooseFolder() {
    bridge_.act([this](Vornix& v) {
        // Drawn disabled, the button takes no click.
        if (page_.choose_folder_enabled) choose_folder_to_scan(v);
    });
}

void SettingsArea::manualTargetTrash() {
    bridge_.act(set_manual_target_trash);
}

void SettingsArea::manualTargetPermanent() {
    bridge_.act(set_manual_target_permanent);
}

void SettingsArea::toggleAutoClean() {
    bridge_.act(toggle_auto_clean);
}

// The handler receives the number of days held in the row, not the row itself.
void SettingsArea::daysOption(int row) {
    if (!names_row(row, AUTO_CLEAN_DAY_OPTIONS.size())) return;
    bridge_.act([&](Vornix& v) { on_days_option(v, AUTO_CLEAN_DAY_OPTIONS[row].days); });
}

void SettingsArea::categorySwitch(int row) {
    if (!names_row(row, CATEGORY_SWITCH_ROWS.size())) return;
    bridge_.act([&](Vornix& v) { on_category_switch(v, CATEGORY_SWITCH_ROWS[row].category); });
}

void SettingsArea::autoCleanTrash() {
    bridge_.act(set_auto_clean_trash);
}

void SettingsArea::autoCleanPermanent() {
    bridge_.act(set_auto_clean_permanent);
}

void SettingsArea::addFolder() {
    bridge_.act(add_auto_clean_folder);
}

void SettingsArea::removeFolder(int index) {
    if (index < 0) return;
    bridge_.act([&](Vornix& v) { remove_auto_clean_folder(v, static_cast<std::size_t>(index)); });
}

void SettingsArea::removeKept(int index) {
    if (index < 0) return;
    bridge_.act([&](Vornix& v) { remove_kept_path(v, static_cast<std::size_t>(index)); });
}

// The enabled flag is the same one that QML draws the button by, and it is read inside the
// callback, when the action runs. runNow shares both the flag and the pattern.
void SettingsArea::preview() {
    bridge_.act([this](Vornix& v) {
        if (page_.auto_clean_buttons_enabled) on_preview(v);
    });
}

void SettingsArea::runNow() {
    bridge_.act([this](Vornix& v) {
        if (page_.auto_clean_buttons_enabled) confirm_auto_clean_now(v);
    });
}

// The row is checked against the same list that is then indexed, so the check and the lookup
// cannot disagree.
void SettingsArea::openLink(int row) {
    const auto all = about_links();
    if (!names_row(row, all.size())) return;
    bridge_.act([&](Vornix& v) { vornix::open_link(v, std::string(all[row].address)); });
}

void SettingsArea::updateButtonClicked() {
    bridge_.act([this](Vornix& v) {
        // The button of the frame the user sees decides the handler.
        if (!page_.update.button) return;
        // The action is taken from the stored page, so a click on a button drawn as Check runs the
        // check handler and never the install one.
        switch (page_.update.button->action) {
            case UpdateAction::Check:
                on_check_for_updates(v);
                return;
            case UpdateAction::Install:
                on_update_now(v);
                return;
        }
    });
}

void SettingsArea::toggleCheckUpdates() {
    bridge_.act(toggle_check_updates);
}

}  // namespace vornix

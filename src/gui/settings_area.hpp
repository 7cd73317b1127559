#pragma once
// The settings page: what it shows, as properties that each change only when their own part
// of the page changes (so the page's lists, and the scroll offset with them, survive every
// other frame) and never while the page is closed, and the page's handlers. Owned by the
// bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "gui/bridge_area.hpp"
#include "view/settings_page.hpp"

namespace vornix {

class SettingsArea : public BridgeArea {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")

    Q_PROPERTY(QVariantList themeOptions READ theme_options NOTIFY themeOptionsChanged)
    Q_PROPERTY(QVariantList drives READ drives NOTIFY drivesChanged)
    Q_PROPERTY(
        bool chooseFolderEnabled READ choose_folder_enabled NOTIFY chooseFolderEnabledChanged)
    Q_PROPERTY(QVariantList manualTargets READ manual_targets NOTIFY manualTargetsChanged)
    Q_PROPERTY(bool autoCleanOn READ auto_clean_on NOTIFY autoCleanOnChanged)
    Q_PROPERTY(QString masterText READ master_text NOTIFY masterTextChanged)
    Q_PROPERTY(QVariantList dayOptions READ day_options NOTIFY dayOptionsChanged)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantList autoCleanTargets READ auto_clean_targets NOTIFY autoCleanTargetsChanged)
    Q_PROPERTY(QString lookIn READ look_in NOTIFY lookInChanged)
    Q_PROPERTY(QStringList folders READ folders NOTIFY foldersChanged)
    Q_PROPERTY(QStringList kept READ kept NOTIFY keptChanged)
    Q_PROPERTY(QString previewText READ preview_text NOTIFY previewTextChanged)
    Q_PROPERTY(bool previewFailed READ preview_failed NOTIFY previewTextChanged)
    Q_PROPERTY(bool autoCleanButtonsEnabled READ auto_clean_buttons_enabled NOTIFY
                   autoCleanButtonsEnabledChanged)
    Q_PROPERTY(QVariantList previewLines READ preview_lines NOTIFY previewLinesChanged)
    Q_PROPERTY(QString previewMore READ preview_more NOTIFY previewMoreChanged)
    Q_PROPERTY(QVariantList history READ history NOTIFY historyChanged)
    Q_PROPERTY(QString updateDescription READ update_description NOTIFY updateRowChanged)
    // Empty while no button is shown; else id, label, primary.
    Q_PROPERTY(QVariantMap updateButton READ update_button NOTIFY updateRowChanged)
    Q_PROPERTY(bool checkUpdates READ check_updates NOTIFY checkUpdatesChanged)

    // The fixed texts by name: "title", "theme", "themeDescription", ...
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QVariantList links READ links CONSTANT)
    Q_PROPERTY(QStringList backgroundNotes READ background_notes CONSTANT)
    Q_PROPERTY(QString nothingKeptText READ nothing_kept_text CONSTANT)
    Q_PROPERTY(QString noRunsText READ no_runs_text CONSTANT)

  public:
    explicit SettingsArea(Bridge& bridge);
    void refresh(const Vornix& view, const Palette& palette) override;

    // A caption as drawn: fully upper-cased.
    Q_INVOKABLE QString caption(const QString& title) const;

    // Handlers. The ones with an index or a row act on what the frame showed; a stale index
    // changes nothing, and a button drawn disabled does nothing.
    Q_INVOKABLE void themeOption(int row);  // the row of the theme options
    Q_INVOKABLE void driveSwitch(int index);
    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void manualTargetTrash();
    Q_INVOKABLE void manualTargetPermanent();
    Q_INVOKABLE void toggleAutoClean();
    Q_INVOKABLE void daysOption(int row);      // the row of the idle-days options
    Q_INVOKABLE void categorySwitch(int row);  // the row of the category switches
    Q_INVOKABLE void autoCleanTrash();
    Q_INVOKABLE void autoCleanPermanent();
    Q_INVOKABLE void addFolder();
    Q_INVOKABLE void removeFolder(int index);
    Q_INVOKABLE void removeKept(int index);
    Q_INVOKABLE void preview();
    Q_INVOKABLE void runNow();
    Q_INVOKABLE void openLink(int row);  // the row of `links`
    Q_INVOKABLE void updateButtonClicked();
    Q_INVOKABLE void toggleCheckUpdates();

    QVariantList theme_options() const { return theme_options_; }
    QVariantList drives() const { return drives_; }
    bool choose_folder_enabled() const { return page_.choose_folder_enabled; }
    QVariantList manual_targets() const { return manual_targets_; }
    bool auto_clean_on() const { return page_.auto_clean_on; }
    QString master_text() const { return QString::fromStdString(page_.master_text); }
    QVariantList day_options() const { return day_options_; }
    QVariantList categories() const { return categories_; }
    QVariantList auto_clean_targets() const { return auto_clean_targets_; }
    QString look_in() const { return QString::fromStdString(page_.look_in); }
    QStringList folders() const { return folders_; }
    QStringList kept() const { return kept_; }
    QString preview_text() const { return QString::fromStdString(page_.preview_text); }
    bool preview_failed() const { return page_.preview_failed; }
    bool auto_clean_buttons_enabled() const { return page_.auto_clean_buttons_enabled; }
    QVariantList preview_lines() const { return preview_lines_; }
    QString preview_more() const;
    QVariantList history() const { return history_; }
    QString update_description() const;
    QVariantMap update_button() const;
    bool check_updates() const { return page_.check_updates; }
    QVariantMap texts() const { return texts_; }
    QString version() const;
    QVariantList links() const;
    QStringList background_notes() const;
    QString nothing_kept_text() const;
    QString no_runs_text() const;

  Q_SIGNALS:
    void themeOptionsChanged();
    void drivesChanged();
    void chooseFolderEnabledChanged();
    void manualTargetsChanged();
    void autoCleanOnChanged();
    void masterTextChanged();
    void dayOptionsChanged();
    void categoriesChanged();
    void autoCleanTargetsChanged();
    void lookInChanged();
    void foldersChanged();
    void keptChanged();
    void previewTextChanged();
    void autoCleanButtonsEnabledChanged();
    void previewLinesChanged();
    void previewMoreChanged();
    void historyChanged();
    void updateRowChanged();
    void checkUpdatesChanged();

  private:
    SettingsPage page_;
    bool first_ = true;
    QVariantMap texts_;
    // The lists as QML reads them, rebuilt only when their part of the page changes.
    QVariantList theme_options_;
    QVariantList drives_;
    QVariantList manual_targets_;
    QVariantList day_options_;
    QVariantList categories_;
    QVariantList auto_clean_targets_;
    QStringList folders_;
    QStringList kept_;
    QVariantList preview_lines_;
    QVariantList history_;
};

}  // namespace vornix

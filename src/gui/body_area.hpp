/*
 * QML reads simple getters over one stored `Fields` value, which `refresh` replaces as a whole. A
 * single `changed` signal serves every notifying property, so one differing member makes QML read
 * them all again. The hint is a separate model behind a constant pointer, and the two invokables
 * carry presses back to the view through the bridge.
 */
#pragma once
// Which body the window shows (the settings page, the list area, the empty result or the
// intro), the list placeholder, the centred bodies' texts and buttons, and whether the footer
// and the filter editor are drawn. Owned by the bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>

#include "gui/bridge_area.hpp"
#include "gui/hint_parts.hpp"

namespace vornix {

class BodyArea : public BridgeArea {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)
    Q_PROPERTY(QString scanId READ scan_id NOTIFY changed)
    Q_PROPERTY(QString folderId READ folder_id NOTIFY changed)
    Q_PROPERTY(QString scanLabel READ scan_label NOTIFY changed)
    Q_PROPERTY(QString folderLabel READ folder_label NOTIFY changed)
    Q_PROPERTY(HintListModel* hint READ hint CONSTANT)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool listHasRows READ list_has_rows NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(bool buttonsEnabled READ buttons_enabled NOTIFY changed)
    Q_PROPERTY(bool footerShown READ footer_shown NOTIFY changed)
    Q_PROPERTY(bool editorShown READ editor_shown NOTIFY changed)

  public:
    // `page` reaches QML as a plain int, so QML compares it with these numbers: 1 means the list
    // area. `refresh` maps the view's own enum to them case by case, which leaves the two free to
    // differ in order.
    enum Page { Settings = 0, ListArea = 1, EmptyResult = 2, Intro = 3 };
    Q_ENUM(Page)

    explicit BodyArea(Bridge& bridge);
    void refresh(const Vornix& view, const Palette& palette) override;

    // Counted by `replace`; a first frame equal to the defaults below leaves it at 0.
    int revision() const { return revision_; }
    QString heading() const { return fields_.heading; }
    QString sentence() const { return fields_.sentence; }
    QString scan_id() const { return fields_.scan_id; }
    QString folder_id() const { return fields_.folder_id; }
    QString scan_label() const { return fields_.scan_label; }
    QString folder_label() const { return fields_.folder_label; }
    HintListModel* hint() { return &hint_; }
    int page() const { return fields_.page; }
    bool list_has_rows() const { return fields_.list_has_rows; }
    QString placeholder() const { return fields_.placeholder; }
    bool buttons_enabled() const { return fields_.buttons_enabled; }
    bool footer_shown() const { return fields_.footer_shown; }
    bool editor_shown() const { return fields_.editor_shown; }

    // Does nothing when the view has been released or the buttons are drawn disabled.
    Q_INVOKABLE void scanAllDrives();
    // `fromIntro`: the intro's button, else the empty result's.
    Q_INVOKABLE void chooseFolder(bool fromIntro);

  Q_SIGNALS:
    void changed();

  private:
    // The defaults are what QML reads before the first frame: the intro, with its buttons enabled.
    // The defaulted comparison covers each member, so a value added here takes part in change
    // detection without further code, while one kept elsewhere would need its own notification.
    struct Fields {
        int page = Intro;
        bool list_has_rows = false;
        QString placeholder;
        bool buttons_enabled = true;
        bool footer_shown = false;
        bool editor_shown = false;
        QString heading;
        QString sentence;
        QString scan_id;
        QString folder_id;
        QString scan_label;
        QString folder_label;
        bool operator==(const Fields&) const = default;
    };
    Fields fields_;
    HintListModel hint_;
};

}  // namespace vornix

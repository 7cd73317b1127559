#pragma once
// Which body the window shows (the settings page, the list area, the empty result or the
// intro), the list placeholder, the centred bodies' texts and buttons, and whether the footer
// and the filter editor are drawn. Owned by the bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "gui/bridge_area.hpp"

namespace vornix {

class BodyArea : public BridgeArea {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool listHasRows READ list_has_rows NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(bool buttonsEnabled READ buttons_enabled NOTIFY changed)
    Q_PROPERTY(QString emptySentence READ empty_sentence NOTIFY changed)
    Q_PROPERTY(bool footerShown READ footer_shown NOTIFY changed)
    Q_PROPERTY(bool editorShown READ editor_shown NOTIFY changed)

  public:
    enum Page { Settings = 0, ListArea = 1, EmptyResult = 2, Intro = 3 };
    Q_ENUM(Page)

    explicit BodyArea(Bridge& bridge);
    void refresh(const Vornix& view, const Palette& palette) override;

    int revision() const { return revision_; }
    int page() const { return fields_.page; }
    bool list_has_rows() const { return fields_.list_has_rows; }
    QString placeholder() const { return fields_.placeholder; }
    bool buttons_enabled() const { return fields_.buttons_enabled; }
    QString empty_sentence() const { return fields_.empty_sentence; }
    bool footer_shown() const { return fields_.footer_shown; }
    bool editor_shown() const { return fields_.editor_shown; }

    Q_INVOKABLE void scanAllDrives();
    // `fromIntro`: the intro's button, else the empty result's.
    Q_INVOKABLE void chooseFolder(bool fromIntro);

  Q_SIGNALS:
    void changed();

  private:
    struct Fields {
        int page = Intro;
        bool list_has_rows = false;
        QString placeholder;
        bool buttons_enabled = true;
        QString empty_sentence;
        bool footer_shown = false;
        bool editor_shown = false;
        bool operator==(const Fields&) const = default;
    };
    Fields fields_;
};

}  // namespace vornix

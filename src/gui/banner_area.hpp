/*
 * Gives QML a flat, read-only picture of two independent banners, held in one Fields value that
 * refresh replaces as a whole. The properties share one changed signal, so a difference in one
 * field makes QML read the others again too. The two invokable methods report nothing back: their
 * effect shows when a later refresh reads the view again.
 */
#pragma once
// The update banner and the status banner under the header, with the banner's buttons. Owned
// by the bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QString>

#include "gui/bridge_area.hpp"

namespace vornix {

class BannerArea : public BridgeArea {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString laterLabel READ later_label NOTIFY changed)
    Q_PROPERTY(bool updateShown READ update_shown NOTIFY changed)
    Q_PROPERTY(QString updateMessage READ update_message NOTIFY changed)
    Q_PROPERTY(bool updateButtons READ update_buttons NOTIFY changed)
    Q_PROPERTY(QString updateNowLabel READ update_now_label NOTIFY changed)
    Q_PROPERTY(bool statusShown READ status_shown NOTIFY changed)
    Q_PROPERTY(QString statusText READ status_text NOTIFY changed)
    Q_PROPERTY(QColor updateDot READ update_dot NOTIFY changed)
    Q_PROPERTY(QColor updateFill READ update_fill NOTIFY changed)
    Q_PROPERTY(QColor statusTone READ status_tone NOTIFY changed)
    Q_PROPERTY(QColor statusTextColour READ status_text_colour NOTIFY changed)
    Q_PROPERTY(QColor statusFill READ status_fill NOTIFY changed)

  public:
    // The bridge also becomes the QObject parent and deletes the area, so nothing else may delete
    // it.
    explicit BannerArea(Bridge& bridge);
    void refresh(const Vornix& view, const Palette& palette) override;

    int revision() const { return revision_; }
    QString later_label() const { return fields_.later_label; }
    bool update_shown() const { return fields_.update_shown; }
    QString update_message() const { return fields_.update_message; }
    // Doubles as the guard in later and updateNow, which do nothing while it is false.
    bool update_buttons() const { return fields_.update_buttons; }
    QString update_now_label() const { return fields_.update_now_label; }
    bool status_shown() const { return fields_.status_shown; }
    QString status_text() const { return fields_.status_text; }
    QColor update_dot() const { return fields_.update_dot; }
    QColor update_fill() const { return fields_.update_fill; }
    QColor status_tone() const { return fields_.status_tone; }
    QColor status_text_colour() const { return fields_.status_text_colour; }
    QColor status_fill() const { return fields_.status_fill; }

    Q_INVOKABLE void later();
    Q_INVOKABLE void updateNow();

  Q_SIGNALS:
    // Emitted by refresh after fields_ and revision_ hold their new values, so a slot that reads
    // the properties sees the new banner.
    void changed();

  private:
    // The defaults describe a window without banners: both shown flags false, empty texts and
    // invalid colours. refresh relies on them for a banner that is absent.
    struct Fields {
        bool update_shown = false;
        QString update_message;
        bool update_buttons = false;
        QString update_now_label;
        bool status_shown = false;
        QString status_text;
        QColor update_dot;
        QColor update_fill;
        QColor status_tone;
        QColor status_text_colour;
        QColor status_fill;
        QString later_label;
        // Compares member by member, so a field added here takes part in change detection by
        // itself, as long as its type has an equality operator.
        bool operator==(const Fields&) const = default;
    };
    Fields fields_;
};

}  // namespace vornix

#pragma once
// The selection footer: the checked count, where a clear sends the items and the Clear
// button. Owned by the bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QString>

#include "gui/bridge_area.hpp"

namespace vornix {

class FooterArea : public BridgeArea {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString selected READ selected NOTIFY changed)
    Q_PROPERTY(QString target READ target NOTIFY changed)
    Q_PROPERTY(QColor targetColour READ target_colour NOTIFY changed)
    Q_PROPERTY(QColor clearFill READ clear_fill NOTIFY changed)
    Q_PROPERTY(QColor clearLabelColour READ clear_label_colour NOTIFY changed)
    Q_PROPERTY(QString clearLabel READ clear_label NOTIFY changed)
    Q_PROPERTY(bool clearEnabled READ clear_enabled NOTIFY changed)

  public:
    explicit FooterArea(Bridge& bridge);
    void refresh(const Vornix& view, const Palette& palette) override;

    int revision() const { return revision_; }
    QString selected() const { return fields_.selected; }
    QString target() const { return fields_.target; }
    QColor target_colour() const { return fields_.target_colour; }
    QColor clear_fill() const { return fields_.clear_fill; }
    QColor clear_label_colour() const { return fields_.clear_label_colour; }
    QString clear_label() const { return fields_.clear_label; }
    bool clear_enabled() const { return fields_.clear_enabled; }

    // The Clear button; does nothing unless the last frame drew it enabled.
    Q_INVOKABLE void clear();

  Q_SIGNALS:
    void changed();

  private:
    struct Fields {
        QString selected;
        QString target;
        QColor target_colour;
        QColor clear_fill;
        QColor clear_label_colour;
        QString clear_label;
        bool clear_enabled = false;
        bool operator==(const Fields&) const = default;
    };
    Fields fields_;
};

}  // namespace vornix

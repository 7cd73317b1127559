#pragma once
// The filter editor's frame: its hint line, the list box's height and the text shown when
// nothing is offered, with the editor's buttons and the backdrop. The rows themselves are the
// suggestion list model. Owned by the bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>
#include <cstddef>
#include <optional>

#include "gui/bridge_area.hpp"
#include "gui/hint_parts.hpp"

namespace vornix {

class EditorArea : public BridgeArea {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(HintListModel* hints READ hints CONSTANT)
    Q_PROPERTY(QString removeLabel READ remove_label NOTIFY changed)
    Q_PROPERTY(QString clearLabel READ clear_label NOTIFY changed)
    Q_PROPERTY(QString doneLabel READ done_label NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString editingText READ editing_text NOTIFY changed)
    Q_PROPERTY(bool clearShown READ clear_shown NOTIFY changed)
    Q_PROPERTY(qreal listHeight READ list_height NOTIFY changed)
    Q_PROPERTY(int rows READ rows NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)

  public:
    explicit EditorArea(Bridge& bridge);
    void refresh(const Vornix& view, const Palette& palette) override;

    int revision() const { return revision_; }
    HintListModel* hints() { return &hints_; }
    QString remove_label() const { return fields_.remove_label; }
    QString clear_label() const { return fields_.clear_label; }
    QString done_label() const { return fields_.done_label; }
    bool editing() const { return fields_.editing; }
    QString editing_text() const { return fields_.editing_text; }
    bool clear_shown() const { return fields_.clear_shown; }
    qreal list_height() const { return fields_.list_height; }
    int rows() const { return fields_.rows; }
    QString empty_text() const { return fields_.empty_text; }

    Q_INVOKABLE void applySuggestion(int index);
    Q_INVOKABLE void removeEdited();
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void showResults();
    Q_INVOKABLE void backdropPressed();

  Q_SIGNALS:
    void changed();

  private:
    struct Fields {
        bool editing = false;
        std::optional<std::size_t> edited;  // the edited chip as drawn, when it names one
        QString editing_text;
        bool clear_shown = false;
        double list_height = 96;
        int rows = 0;
        QString empty_text;
        QString remove_label;
        QString clear_label;
        QString done_label;
        bool operator==(const Fields&) const = default;
    };
    Fields fields_;
    HintListModel hints_;
};

}  // namespace vornix

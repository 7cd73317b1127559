/*
 * Holds one snapshot of the pane, from which QML reads texts, key hints and colours and the
 * actions take their target. Drawing and acting from the same snapshot means a click applies to
 * the item on screen even if the cursor in the view has moved on without a frame. The snapshot is
 * replaced as a whole, and a single signal tells QML to read it again.
 */
#pragma once
// The detail pane: everything about the cursor item and its three actions. The actions act on
// the index and path the last frame drew. Owned by the bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QString>
#include <QVariantList>
#include <cstddef>
#include <optional>

#include "common/path.hpp"
#include "gui/bridge_area.hpp"

namespace vornix {

class DetailArea : public BridgeArea {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString emptyHeading READ empty_heading NOTIFY changed)
    Q_PROPERTY(QString emptyHint READ empty_hint NOTIFY changed)
    Q_PROPERTY(QString lastChangeLabel READ last_change_label NOTIFY changed)
    Q_PROPERTY(QString comesBackLabel READ comes_back_label NOTIFY changed)
    Q_PROPERTY(QString driveLabel READ drive_label NOTIFY changed)
    Q_PROPERTY(QVariantList selectKeys READ select_keys NOTIFY changed)
    Q_PROPERTY(QVariantList keepKeys READ keep_keys NOTIFY changed)
    Q_PROPERTY(QVariantList revealKeys READ reveal_keys NOTIFY changed)
    Q_PROPERTY(bool hasItem READ has_item NOTIFY changed)
    Q_PROPERTY(QString kindLine READ kind_line NOTIFY changed)
    Q_PROPERTY(QString project READ project NOTIFY changed)
    Q_PROPERTY(QString namePart READ name_part NOTIFY changed)
    Q_PROPERTY(QString size READ size NOTIFY changed)
    Q_PROPERTY(int verdict READ verdict NOTIFY changed)
    Q_PROPERTY(QString verdictText READ verdict_text NOTIFY changed)
    Q_PROPERTY(QColor verdictColour READ verdict_colour NOTIFY changed)
    Q_PROPERTY(bool lastChangeShown READ last_change_shown NOTIFY changed)
    Q_PROPERTY(QString lastChange READ last_change NOTIFY changed)
    Q_PROPERTY(QString comesBackWith READ comes_back_with NOTIFY changed)
    Q_PROPERTY(QString drive READ drive NOTIFY changed)
    Q_PROPERTY(QString selectLabel READ select_label NOTIFY changed)
    Q_PROPERTY(QString keepLabel READ keep_label NOTIFY changed)
    Q_PROPERTY(QString revealLabel READ reveal_label NOTIFY changed)

  public:
    // QML receives these numbers through the int property verdict. They are separate from
    // vornix::Verdict, and refresh translates case by case, so a new verdict needs an entry here
    // and a case there.
    enum Verdict { NoVerdict = 0, Suggested = 1, Review = 2 };
    Q_ENUM(Verdict)

    explicit DetailArea(Bridge& bridge);
    // Called by the bridge in each frame, and the only place that writes fields_, so the getters
    // and actions agree until the next call.
    void refresh(const Vornix& view, const Palette& palette) override;

    int revision() const { return revision_; }
    QString empty_heading() const { return fields_.empty_heading; }
    QString empty_hint() const { return fields_.empty_hint; }
    QString last_change_label() const { return fields_.last_change_label; }
    QString comes_back_label() const { return fields_.comes_back_label; }
    QString drive_label() const { return fields_.drive_label; }
    QVariantList select_keys() const { return fields_.select_keys; }
    QVariantList keep_keys() const { return fields_.keep_keys; }
    QVariantList reveal_keys() const { return fields_.reveal_keys; }
    // Derived from index and not stored as a flag of its own, so the pane can't show an item that
    // the actions would refuse.
    bool has_item() const { return fields_.index.has_value(); }
    QString kind_line() const { return fields_.kind_line; }
    QString project() const { return fields_.project; }
    QString name_part() const { return fields_.name_part; }
    QString size() const { return fields_.size; }
    int verdict() const { return fields_.verdict; }
    QString verdict_text() const { return fields_.verdict_text; }
    QColor verdict_colour() const { return fields_.verdict_colour; }
    // Tells QML whether there is a last change to show, so it needn't judge by an empty text.
    bool last_change_shown() const { return fields_.last_change_shown; }
    QString last_change() const { return fields_.last_change; }
    QString comes_back_with() const { return fields_.comes_back_with; }
    QString drive() const { return fields_.drive; }
    QString select_label() const { return fields_.select_label; }
    QString keep_label() const { return fields_.keep_label; }
    QString reveal_label() const { return fields_.reveal_label; }

    // Like the other two actions it takes no argument from QML: the target comes from the
    // snapshot, and without an index the call does nothing.
    Q_INVOKABLE void toggleSelect();
    Q_INVOKABLE void keep();
    Q_INVOKABLE void reveal();

  Q_SIGNALS:
    // Sent after the new snapshot is in place, and not at all when a frame leaves the pane as it
    // was.
    void changed();

  private:
    // The defaults describe a pane without an item. refresh starts from them each time, so a field
    // it doesn't set falls back to empty and never keeps the value of the item before.
    struct Fields {
        std::optional<std::size_t> index;  // the cursor item as drawn
        Path path;                         // its path, for the reveal action
        QString kind_line;
        QString project;
        QString name_part;  // "/ {name}", empty without a name
        QString size;
        int verdict = NoVerdict;
        QString verdict_text;
        QColor verdict_colour;
        bool last_change_shown = false;
        QString last_change;
        QString comes_back_with;
        QString drive;
        QString select_label;
        QString keep_label;
        QString reveal_label;
        // This text and the hint after it are set with or without an item, unlike the other
        // fields.
        QString empty_heading;
        QString empty_hint;
        QString last_change_label;
        QString comes_back_label;
        QString drive_label;
        // Key hints of the select action, in the list form key_list builds for QML; keep and
        // reveal have their own.
        QVariantList select_keys;
        QVariantList keep_keys;
        QVariantList reveal_keys;
        // index and path take part too, so moving to another item counts as a change even when all
        // the visible texts are equal.
        bool operator==(const Fields&) const = default;
    };
    Fields fields_;
};

}  // namespace vornix

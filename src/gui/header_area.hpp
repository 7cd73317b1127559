/*
 * Holds the header bar's state as one snapshot that QML reads through properties. The getters for
 * text, modes, flags and colours copy out of `fields_`, so bindings see what was last stored there
 * and do not reach into the view. Apart from the constant window buttons, the properties share the
 * one `changed` signal, so a single emission makes QML read them all again. Input comes back
 * through the invokable handlers.
 */
#pragma once
// The header bar: the search field with its typed text and status (its chips are the chip
// list model), the settings link and the Scan or Stop button, with their handlers. Owned by
// the bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QString>
#include <QVariantMap>

#include "gui/bridge_area.hpp"

namespace vornix {

// QML can name this type, for its enums, but cannot create one.
class HeaderArea : public BridgeArea {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString settingsLabel READ settings_label NOTIFY changed)
    Q_PROPERTY(QString searchMark READ search_mark NOTIFY changed)
    Q_PROPERTY(QString buttonId READ button_id NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ button_label NOTIFY changed)
    Q_PROPERTY(bool buttonPrimary READ button_primary NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ button_enabled NOTIFY changed)
    Q_PROPERTY(QString placeholderText READ placeholder_text NOTIFY changed)
    Q_PROPERTY(bool scanning READ scanning NOTIFY changed)
    Q_PROPERTY(bool settingsOpen READ settings_open NOTIFY changed)
    Q_PROPERTY(int textMode READ text_mode NOTIFY changed)
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(int hint READ hint NOTIFY changed)
    Q_PROPERTY(QString hintText READ hint_text NOTIFY changed)
    Q_PROPERTY(QColor settingsColour READ settings_colour NOTIFY changed)
    Q_PROPERTY(QColor searchBorder READ search_border NOTIFY changed)
    // The window buttons' glyphs and names: {close, minimise, maximise} each {glyph, name},
    // and restore, the maximise button's name while maximised.
    Q_PROPERTY(QVariantMap windowButtons READ window_buttons CONSTANT)

  public:
    // What the typed-text area shows.
    enum TextMode { EditingChip = 0, Typed = 1, Placeholder = 2 };
    // Registered so that QML can write HeaderArea.Typed instead of 1; the property itself stays a
    // plain int.
    Q_ENUM(TextMode)
    // What the right end of the search field shows.
    enum Hint { EscBadge = 0, ClearButton = 1, FindBadge = 2 };
    Q_ENUM(Hint)

    explicit HeaderArea(Bridge& bridge);
    void refresh(const Vornix& view, const Palette& palette) override;

    int revision() const { return revision_; }
    QString title() const { return fields_.title; }
    QString settings_label() const { return fields_.settings_label; }
    QString search_mark() const { return fields_.search_mark; }
    QString button_id() const { return fields_.button_id; }
    QString button_label() const { return fields_.button_label; }
    bool button_primary() const { return fields_.button_primary; }
    bool button_enabled() const { return fields_.button_enabled; }
    QString placeholder_text() const { return fields_.placeholder_text; }
    bool scanning() const { return fields_.scanning; }
    bool settings_open() const { return fields_.settings_open; }
    int text_mode() const { return fields_.text_mode; }
    QString query() const { return fields_.query; }
    QString status() const { return fields_.status; }
    int hint() const { return fields_.hint; }
    QString hint_text() const { return fields_.hint_text; }
    QColor settings_colour() const { return fields_.settings_colour; }
    QColor search_border() const { return fields_.search_border; }
    // Static, and CONSTANT as a property: QML bindings do not look for a later value, so the map
    // must stay the same for the whole run.
    static QVariantMap window_buttons();

    // QML finds these by name at run time, so a rename here still compiles but breaks the calls in
    // QML.
    Q_INVOKABLE void toggleSearch();
    Q_INVOKABLE void editChip(int index);
    Q_INVOKABLE void removeChip(int index);
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void toggleSettings();
    Q_INVOKABLE void scan();
    Q_INVOKABLE void stop();

  Q_SIGNALS:
    void changed();

  private:
    // The defaults describe the bar before a snapshot is stored: no query, Placeholder (2) as the
    // text mode, FindBadge (2) as the hint, and a primary, enabled button whose id and label are
    // still empty.
    struct Fields {
        bool scanning = false;
        bool settings_open = false;
        int text_mode = Placeholder;
        QString query;
        QString status;
        int hint = FindBadge;
        QString hint_text;
        QString button_id;
        QString button_label;
        bool button_primary = true;
        bool button_enabled = true;
        QString placeholder_text;
        QString title;
        QString settings_label;
        QString search_mark;
        QColor settings_colour;
        QColor search_border;
        // Compares every member, the colours too, so two snapshots that differ only in
        // `search_border` are unequal. A member added above joins the comparison by itself.
        bool operator==(const Fields&) const = default;
    };
    Fields fields_;
};

}  // namespace vornix

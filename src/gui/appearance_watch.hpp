#pragma once
// Whether the desktop prefers dark, and what a double click on a title bar should do: read
// from the desktop portal's settings (with their change signal) when a portal answers on the
// session bus, else from the Qt palette. Never blocks: the portal answers asynchronously and
// the palette stands in until then. Owned by the window; main thread only.

#include <QDBusMessage>
#include <QObject>
#include <QString>

namespace vornix {

enum class TitleBarAction { ToggleMaximize, Minimize, None };

class AppearanceWatch : public QObject {
    Q_OBJECT

  public:
    explicit AppearanceWatch(QObject* parent = nullptr);

    bool dark() const { return dark_; }
    TitleBarAction double_click_action() const { return double_click_; }

  Q_SIGNALS:
    // The appearance turned light or dark.
    void changed();

  private Q_SLOTS:
    // SettingChanged(namespace, key, value).
    void on_setting_changed(const QDBusMessage& message);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void read_portal_setting(const QString& group, const QString& key);
    void apply_setting(const QString& group, const QString& key, const QVariant& value);
    void set_dark(bool dark);

    bool dark_ = false;
    bool portal_answered_ = false;
    TitleBarAction double_click_ = TitleBarAction::ToggleMaximize;
};

// "toggle-maximize" and its one-axis forms toggle; "minimize" minimises; the rest do nothing.
TitleBarAction title_bar_action_from(const QString& setting);

}  // namespace vornix

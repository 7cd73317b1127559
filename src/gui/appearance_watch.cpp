/*
 * Tracks whether the desktop is dark and what a double click on a title bar does. The constructor
 * starts from the Qt palette, subscribes to the portal's change signal and then asks for both
 * current values; replies and signals meet in one method that applies them. Once the portal has
 * given a colour scheme, palette events no longer change the result. Without a session bus or a
 * usable reply, the palette and the default double-click action stay in force.
 */
#include "gui/appearance_watch.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace vornix {

namespace {

const QString PORTAL_SERVICE = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PORTAL_PATH = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SETTINGS_INTERFACE = QStringLiteral("org.freedesktop.portal.Settings");
const QString APPEARANCE_GROUP = QStringLiteral("org.freedesktop.appearance");
const QString COLOR_SCHEME_KEY = QStringLiteral("color-scheme");
const QString WM_GROUP = QStringLiteral("org.gnome.desktop.wm.preferences");
const QString DOUBLE_CLICK_KEY = QStringLiteral("action-double-click-titlebar");
// A portal that does not answer within this long is treated as absent.
constexpr int PORTAL_TIMEOUT_MS = 2000;

// Text lighter than its background means dark; equal lightness counts as light.
bool palette_is_dark() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

// Read answers a variant that older portals wrap once more.
QVariant unwrap(QVariant value) {
    // At most four layers are removed, so the depth of a value received from the bus cannot keep
    // the loop running.
    for (int depth = 0; depth < 4 && value.canConvert<QDBusVariant>() &&
                        value.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

}  // namespace

TitleBarAction title_bar_action_from(const QString& setting) {
    if (setting.startsWith(QStringLiteral("toggle-maximize")))
        return TitleBarAction::ToggleMaximize;
    if (setting == QStringLiteral("minimize")) return TitleBarAction::Minimize;
    return TitleBarAction::None;
}

AppearanceWatch::AppearanceWatch(QObject* parent) : QObject(parent), dark_(palette_is_dark()) {
    if (QGuiApplication* app = qGuiApp) app->installEventFilter(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // Subscribing before reading means that a change made while the reads are under way still
    // arrives as a signal.
    bus.connect(PORTAL_SERVICE, PORTAL_PATH, SETTINGS_INTERFACE, QStringLiteral("SettingChanged"),
                this, SLOT(on_setting_changed(QDBusMessage)));
    read_portal_setting(APPEARANCE_GROUP, COLOR_SCHEME_KEY);
    read_portal_setting(WM_GROUP, DOUBLE_CLICK_KEY);
}

void AppearanceWatch::read_portal_setting(const QString& group, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(PORTAL_SERVICE, PORTAL_PATH,
                                                       SETTINGS_INTERFACE, QStringLiteral("Read"));
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call, PORTAL_TIMEOUT_MS), this);
    // The watcher is a child of this object, and `this` is also the connection's context, so the
    // lambda cannot run once the object is gone.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, group, key](QDBusPendingCallWatcher*) {
                // Deletion is deferred because the watcher is still emitting this signal and is
                // read on the next line.
                watcher->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *watcher;
                // A timeout, an absent portal and a reply of another type all end here, and the
                // current value stays.
                if (reply.isError()) return;
                apply_setting(group, key, reply.value().variant());
            });
}

void AppearanceWatch::on_setting_changed(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3) return;
    apply_setting(arguments[0].toString(), arguments[1].toString(), arguments[2]);
}

void AppearanceWatch::apply_setting(const QString& group, const QString& key,
                                    const QVariant& value) {
    const QVariant plain = unwrap(value);
    if (group == APPEARANCE_GROUP && key == COLOR_SCHEME_KEY) {
        portal_answered_ = true;
        // 1 prefers dark, 2 prefers light, 0 has no preference: the palette decides.
        const uint scheme = plain.toUInt();
        // A value that does not convert to a number reads as 0 and so leaves the choice to the
        // palette.
        set_dark(scheme == 1 || (scheme == 0 && palette_is_dark()));
    } else if (group == WM_GROUP && key == DOUBLE_CLICK_KEY) {
        double_click_ = title_bar_action_from(plain.toString());
    }
}

bool AppearanceWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange && !portal_answered_) {
        set_dark(palette_is_dark());
    }
    // The base class returns false, so the event still reaches the application.
    return QObject::eventFilter(watched, event);
}

void AppearanceWatch::set_dark(bool dark) {
    // A repeated value emits nothing, so a portal reply that agrees with the palette causes no
    // signal.
    if (dark == dark_) return;
    dark_ = dark;
    Q_EMIT changed();
}

}  // namespace vornix

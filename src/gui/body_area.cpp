#include "gui/body_area.hpp"

#include <algorithm>

#include "app/settings_commands.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"

namespace vornix {

BodyArea::BodyArea(Bridge& bridge) : BridgeArea(bridge) {}

void BodyArea::refresh(const Vornix& view, const Palette&) {
    Fields next;
    if (view.settings_open) {
        next.page = Settings;
    } else if (!view.items.empty() || view.scanning) {
        next.page = ListArea;
    } else if (view.last_scan_duration) {
        next.page = EmptyResult;
    } else {
        next.page = Intro;
    }
    next.list_has_rows = !view.list_rows.empty();
    if (view.scanning) {
        const QString folder = qtext(view.current_folder);
        // The last 60 characters, counted in code points.
        const QList<uint> points = folder.toUcs4();
        const qsizetype from = std::max<qsizetype>(0, points.size() - 60);
        next.placeholder =
            QStringLiteral("Looking in ") +
            QString::fromUcs4(reinterpret_cast<const char32_t*>(points.data() + from),
                              points.size() - from);
    } else if (!view.chips.empty()) {
        next.placeholder = QStringLiteral("Nothing matches these filters.");
    } else {
        next.placeholder = QStringLiteral("Nothing to clear here.");
    }
    next.buttons_enabled = !view.operation_label.has_value();
    if (next.page == EmptyResult) {
        QString what;
        if (view.all_drives) {
            const auto drives =
                std::count(view.drive_enabled.begin(), view.drive_enabled.end(), true);
            what =
                drives == 1 ? QStringLiteral("1 drive") : QStringLiteral("%1 drives").arg(drives);
        } else {
            what = QStringLiteral("the folder you chose");
        }
        QString duration;
        if (view.last_scan_duration) {
            const auto total = view.last_scan_duration->count();
            const float seconds = static_cast<float>(total / 1000000000) +
                                  static_cast<float>(total % 1000000000) / 1e9f;
            duration = QStringLiteral(" in %1s").arg(QString::number(seconds, 'f', 1));
        }
        next.empty_sentence =
            QStringLiteral(
                "Vornix checked %1%2 and found no dependencies, build output, caches or "
                "old installers. Try another drive or folder, or scan again after your "
                "next build.")
                .arg(what, duration);
    }
    next.footer_shown = next.page == ListArea;
    next.editor_shown = view.search_mode && !view.settings_open;
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void BodyArea::scanAllDrives() {
    bridge_.act([this](Vornix& view) {
        if (fields_.buttons_enabled) scan_all_drives(view);
    });
}

void BodyArea::chooseFolder(bool fromIntro) {
    bridge_.act([this, fromIntro](Vornix& view) {
        if (!fields_.buttons_enabled) return;
        if (fromIntro) {
            choose_folder_from_intro(view);
        } else {
            choose_folder_after_empty(view);
        }
    });
}

}  // namespace vornix

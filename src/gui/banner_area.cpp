#include "gui/banner_area.hpp"

#include <variant>

#include "app/update_commands.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "update/build_options.hpp"
#include "update/update_install.hpp"

namespace vornix {

BannerArea::BannerArea(Bridge& bridge) : BridgeArea(bridge) {}

void BannerArea::refresh(const Vornix& view, const Palette&) {
    Fields next;
    if (const auto* installing = std::get_if<Installing>(&view.update_state)) {
        next.update_shown = true;
        next.update_message =
            QStringLiteral("Installing Vornix %1… It reopens by itself when it's done.")
                .arg(qtext(installing->version));
    } else if (const auto* available = std::get_if<Available>(&view.update_state);
               available != nullptr && !view.update_banner_dismissed) {
        next.update_shown = true;
        next.update_buttons = true;
        next.update_message = QStringLiteral("Vornix %1 is available. You have %2.")
                                  .arg(qtext(available->info.version), qtext(CURRENT_VERSION));
        next.update_now_label =
            locate_app_bundle() ? QStringLiteral("Update and restart") : QStringLiteral("Download");
    }
    if (view.status) {
        next.status_shown = true;
        next.status_text = qtext(*view.status);
        next.status_error = view.status_is_error;
    }
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void BannerArea::later() {
    bridge_.act([this](Vornix& view) {
        if (fields_.update_buttons) dismiss_update_banner(view);
    });
}

void BannerArea::updateNow() {
    bridge_.act([this](Vornix& view) {
        if (fields_.update_buttons) on_update_now(view);
    });
}

}  // namespace vornix

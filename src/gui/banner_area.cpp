/*
 * Turns the main view's state into the texts, flags and colours of the two banners, and runs the
 * update banner's two buttons. Each refresh fills a new Fields from scratch, replace swaps it in
 * when it differs, and only then does changed go out. The button handlers go through Bridge::act
 * and read the same fields_ that QML was shown.
 */
#include "gui/banner_area.hpp"

#include "app/update_commands.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "gui/theme_area.hpp"
#include "update/build_options.hpp"
#include "view/banner_views.hpp"
#include "view/main_view_inputs.hpp"

namespace vornix {

BannerArea::BannerArea(Bridge& bridge) : BridgeArea(bridge) {}

void BannerArea::refresh(const Vornix& view, const Palette& palette) {
    Fields next;
    // With no update to show, the defaults in next stay, which also clears the texts and colours
    // of an earlier banner.
    if (const auto update = update_banner_view(update_banner_inputs(view, CURRENT_VERSION))) {
        next.update_shown = true;
        next.update_message = qtext(update->message);
        next.update_buttons = update->has_buttons;
        next.update_now_label = qtext(update->now_label);
        next.later_label = qtext(update->later_label);
        next.update_dot = slot_colour(palette, update->dot);
        next.update_fill = slot_colour(palette, update->fill);
    }
    if (const auto status = status_banner_of(view)) {
        next.status_shown = true;
        next.status_text = qtext(status->text);
        next.status_tone = slot_colour(palette, status->tone);
        next.status_text_colour = slot_colour(palette, status->text_colour);
        next.status_fill = slot_colour(palette, status->fill);
    }
    if (replace(fields_, std::move(next))) Q_EMIT changed();
}

void BannerArea::later() {
    bridge_.act([this](Vornix& view) {
        // Tested inside the action because act may first run a pending frame that takes the
        // buttons away.
        if (fields_.update_buttons) dismiss_update_banner(view);
    });
}

void BannerArea::updateNow() {
    bridge_.act([this](Vornix& view) {
        if (fields_.update_buttons) on_update_now(view);
    });
}

}  // namespace vornix

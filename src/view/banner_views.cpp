/*
 * Turns update state and status text into ready-to-draw banner values, or nothing when the strip
 * should be hidden. Both functions depend on their arguments alone, so the caller can ask again
 * whenever the state changes.
 */
#include "view/banner_views.hpp"

namespace vornix {

std::optional<UpdateBannerView> update_banner_view(const UpdateBannerInputs& inputs) {
    switch (inputs.phase) {
        case UpdatePhase::Installing:
            // Shown even after "Later": the install was asked for since.
            {
                // has_buttons keeps its default of false, so an install under way offers neither
                // "Later" nor an update button.
                UpdateBannerView view;
                view.message = "Installing Vornix " + std::string(inputs.version) +
                               "\u2026 It reopens by itself when it's done.";
                return view;
            }
        case UpdatePhase::Available:
            if (inputs.dismissed) return std::nullopt;
            {
                UpdateBannerView view;
                view.message = "Vornix " + std::string(inputs.version) +
                               " is available. You have " + std::string(inputs.current_version) +
                               ".";
                view.has_buttons = true;
                view.later_label = "Later";
                // Only a copy running from a bundle can be swapped in place, so other copies are
                // offered a download instead.
                view.now_label = inputs.runs_from_bundle ? "Update and restart" : "Download";
                return view;
            }
        case UpdatePhase::Idle:
        case UpdatePhase::Checking:
        case UpdatePhase::UpToDate:
        case UpdatePhase::Failed:
            return std::nullopt;
    }
    // Reached only if phase holds a value outside the enumerators.
    return std::nullopt;
}

std::optional<StatusBannerView> status_banner_view(std::optional<std::string_view> status,
                                                   bool is_error) {
    if (!status) return std::nullopt;
    const PaletteSlot tone = is_error ? PaletteSlot::Red : PaletteSlot::Green;
    // The text stays a view of the caller's string. An error colours dot, text and fill red, while
    // other statuses keep the normal text colour.
    return StatusBannerView{
        .text = *status,
        .tone = tone,
        .text_colour = is_error ? tone : PaletteSlot::Text,
        .fill = SlotTint{tone, 0.08f},
    };
}

}  // namespace vornix

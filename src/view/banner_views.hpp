#pragma once
// The two strips under the header: the update banner and the status banner. Pure functions of
// fields of the main view; main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "view/palette_slot.hpp"

namespace vornix {

// The variant of the window's update state, in its order.
enum class UpdatePhase : std::uint8_t { Idle, Checking, UpToDate, Available, Installing, Failed };

// What the update banner reads.
struct UpdateBannerInputs {
    UpdatePhase phase = UpdatePhase::Idle;
    std::string_view version{};     // Available: the offered version; Installing: the one installed
    bool dismissed = false;         // Vornix.update_banner_dismissed
    bool runs_from_bundle = false;  // locate_app_bundle found the bundle
    std::string_view current_version{};  // CURRENT_VERSION
};

struct UpdateBannerView {
    std::string message{};
    bool has_buttons = false;  // "update-later" ("Later") and "update-now"
    std::string_view later_label{};
    std::string_view now_label{};  // "Update and restart" from a bundle, else "Download"
    PaletteSlot dot = PaletteSlot::Green;
    SlotTint fill{PaletteSlot::Text, 0.04f};
};

// Nothing unless an update is being installed, or one is available and not dismissed.
std::optional<UpdateBannerView> update_banner_view(const UpdateBannerInputs& inputs);

struct StatusBannerView {
    std::string_view text{};                      // Vornix.status, unchanged
    PaletteSlot tone = PaletteSlot::Green;        // the dot; red for an error
    PaletteSlot text_colour = PaletteSlot::Text;  // the tone for an error
    SlotTint fill{};                              // the tone at 8 %
};

// Nothing without a status text. The view refers to the text of `status`.
std::optional<StatusBannerView> status_banner_view(std::optional<std::string_view> status,
                                                   bool is_error);

}  // namespace vornix

#pragma once
// What the About section of the settings page shows: the version, its three links and the
// update row by state. Pure functions; any thread may call them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "view/update_state.hpp"

namespace vornix {

// "Vornix {CURRENT_VERSION}".
std::string version_label();

struct AboutLink {
    std::string_view id;
    std::string_view label;
    std::string_view address;
};

// Website, Support, Privacy, in this order; the addresses are build options.
std::array<AboutLink, 3> about_links();

enum class UpdateAction { Check, Install };

struct UpdateButton {
    std::string_view id;  // "about-check" or "about-update"
    std::string label;
    bool primary = false;
    UpdateAction action = UpdateAction::Check;
    bool operator==(const UpdateButton&) const = default;
};

struct UpdateRow {
    std::string description;
    std::optional<UpdateButton> button;  // none while a check or an install runs
    bool operator==(const UpdateRow&) const = default;
};

// `from_bundle`: whether the program runs from an application bundle, learnt once at start;
// it only chooses the install button's label.
UpdateRow update_row(const UpdateState& state, bool from_bundle);

}  // namespace vornix

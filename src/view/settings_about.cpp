/*
 * Maps the update state to a sentence and an optional button, and supplies the version label and
 * the links. The idle, up-to-date and failed states share check_button, so their buttons differ
 * only in label.
 */
#include "view/settings_about.hpp"

#include "update/build_options.hpp"
#include "view/overloaded.hpp"

namespace vornix {

namespace {

// The id and action are fixed here, so a click means the same whichever label is shown.
UpdateButton check_button(std::string label) {
    return {"about-check", std::move(label), false, UpdateAction::Check};
}

}  // namespace

std::string version_label() {
    return "Vornix " + std::string(CURRENT_VERSION);
}

std::array<AboutLink, 3> about_links() {
    return {{
        {"about-site", "Website", PRODUCT_SITE_URL},
        {"about-help", "Support", SUPPORT_URL},
        {"about-privacy", "Privacy", PRIVACY_URL},
    }};
}

UpdateRow update_row(const UpdateState& state, bool from_bundle) {
    // There is one lambda per state and no catch-all, so an alternative added to UpdateState needs
    // a row here before this compiles.
    return std::visit(
        Overloaded{
            [](const Idle&) {
                return UpdateRow{"Updates are signed and checked before they're installed.",
                                 check_button("Check for updates")};
            },
            [](const Checking&) {
                return UpdateRow{"Checking…", std::nullopt};
            },
            [](const UpToDate&) {
                return UpdateRow{"You have the latest version.", check_button("Check again")};
            },
            [from_bundle](const Available& a) {
                // The only row with a primary button; those from check_button pass false.
                return UpdateRow{
                    "Version " + a.info.version + " is available.",
                    UpdateButton{"about-update", from_bundle ? "Update and restart" : "Download",
                                 true, UpdateAction::Install}};
            },
            [](const Installing& i) {
                return UpdateRow{"Installing " + i.version + "…", std::nullopt};
            },
            [](const Failed& f) {
                return UpdateRow{f.message, check_button("Try again")};
            },
        },
        state);
}

}  // namespace vornix

/*
 * Uses the update state as the gate for starting jobs. Each command checks the state, moves it to
 * Checking or Installing and hands the job the view's queue for its result. A second press then
 * finds the state changed and starts nothing.
 */
#include "app/update_commands.hpp"

#include "app/jobs.hpp"
#include "update/build_options.hpp"
#include "update/update_install.hpp"

namespace vornix {

void install_available_update(Vornix& view) {
    const auto* available = std::get_if<Available>(&view.update_state);
    if (available == nullptr) return;
    // Tested before the state changes, so the offer is still there after the page opens.
    if (!locate_app_bundle()) {
        view.shell->open_url(std::string(PRODUCT_SITE_URL));
        return;
    }
    // Copied first: assigning Installing destroys the Available that the pointer refers to. The
    // version is likewise read before info is moved into the job.
    UpdateInfo info = available->info;
    view.update_state = Installing{info.version};
    spawn_install_update_job(std::move(info), view.job_queue);
    request_redraw(view);
}

void on_update_now(Vornix& view) {
    install_available_update(view);
}

void check_for_updates_now(Vornix& view) {
    if (std::holds_alternative<Checking>(view.update_state) ||
        std::holds_alternative<Installing>(view.update_state)) {
        return;
    }
    view.update_state = Checking{};
    spawn_update_check_job(true, view.job_queue);
    request_redraw(view);
}

void on_check_for_updates(Vornix& view) {
    check_for_updates_now(view);
}

void dismiss_update_banner(Vornix& view) {
    view.update_banner_dismissed = true;
    request_redraw(view);
}

}  // namespace vornix

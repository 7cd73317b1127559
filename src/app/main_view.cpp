#include "app/main_view.hpp"

#include <filesystem>
#include <system_error>

#include "app/frame_stages.hpp"
#include "app/jobs.hpp"
#include "app/poll.hpp"
#include "app/scan_control.hpp"
#include "platform/home.hpp"
#include "update/update_install.hpp"

namespace vornix {

void remove_update_leftovers_beside(const Path& bundle) {
    // remove_all removes a link itself and never descends through one.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(old_bundle_path(bundle)), ignored);
    std::filesystem::remove_all(std::filesystem::path(staging_folder_path(bundle)), ignored);
}

std::shared_ptr<Vornix> new_main_view(const std::vector<Path>& folders,
                                      std::shared_ptr<Shell> shell) {
    auto view = std::make_shared<Vornix>();
    view->self = view;
    view->shell = std::move(shell);
    const ViewRef ref = view;

    view->shell->observe_appearance([ref] {
        if (const auto strong = ref.lock()) request_redraw(*strong);
    });
    view->drives = list_drives();
    view->job_queue = std::make_shared<JobQueue>();
    view->settings = load_settings();
    const std::optional<Path> bundle = locate_app_bundle();
    view->runs_from_bundle = bundle.has_value();
    if (bundle) remove_update_leftovers_beside(*bundle);
    if (view->settings.check_updates) spawn_update_check_job(false, view->job_queue);
    spawn_sync_launch_agent_job(view->settings.enabled, view->job_queue);
    start_poll_loop(ref);
    view->focus_handle = FocusHandle{};
    view->suggestion_scroll = ScrollList::Suggestions;
    view->result_scroll = ScrollList::Results;
    view->drive_enabled.assign(view->drives.size(), true);
    view->home = home_folder();
    view->history = load_history();
    if (!folders.empty()) {
        start_scan(*view, folders, false);
    } else {
        run_frame_stages(*view);  // the first frame's state, dark flag included
    }
    return view;
}

void set_status(Vornix& view, std::string text, bool is_error) {
    view.status = std::move(text);
    view.status_is_error = is_error;
}

void request_redraw(Vornix& view) {
    // The window may take input before it draws; running the state-writing stages first means
    // that no handler ever sees items without their rows, cursor repair and suggestions.
    run_frame_stages(view);
    view.shell->request_redraw();
}

void drop_preview(Vornix& view) {
    view.preview.reset();
    view.preview_error.reset();
}

void save_settings_and_drop_preview(Vornix& view) {
    save_settings(view.settings);
    drop_preview(view);
}

}  // namespace vornix

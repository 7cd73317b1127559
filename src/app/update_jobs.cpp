/*
 * Wraps the update check and the installation as background jobs that report through the queue.
 * Each hands spawn_job the work and a second function that turns an error text into the same event
 * type, so the reader handles one kind of result per job.
 */
#include "app/job_thread.hpp"
#include "app/jobs.hpp"
#include "update/update_install.hpp"

namespace vornix {

void spawn_update_check_job(bool user_initiated, std::shared_ptr<JobQueue> queue) {
    spawn_job(
        std::move(queue),
        [user_initiated]() -> JobEvent {
            return UpdateChecked{user_initiated, check_for_update()};
        },
        [user_initiated](std::string error) -> JobEvent {
            return UpdateChecked{user_initiated, Error{std::move(error)}};
        });
}

void spawn_install_update_job(UpdateInfo info, std::shared_ptr<JobQueue> queue) {
    // The job owns its UpdateInfo, as the caller's may be gone by the time the work runs.
    spawn_job(
        std::move(queue),
        [info = std::move(info)]() -> JobEvent {
            const Status status = install_update(info);
            // An event without an error means success.
            if (status.ok()) return UpdateInstalled{};
            return UpdateInstalled{status.error()};
        },
        [](std::string error) -> JobEvent { return UpdateInstalled{std::move(error)}; });
}

}  // namespace vornix

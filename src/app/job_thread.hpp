#pragma once
// Starting one job on a detached thread. When the system refuses the thread, the job's event
// is still posted, made from the refusal's text, because the view waits for it to end a busy
// label and must be able to tell "could not run" from an answer. Main thread.

#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "app/job_queue.hpp"
#include "common/os_error.hpp"

namespace vornix {

// `work` returns the JobEvent to post; `refused` makes one from an error text.
template <class Work, class Refused>
void spawn_job(std::shared_ptr<JobQueue> queue, Work work, Refused refused) {
    try {
        std::thread([queue, work = std::move(work)]() mutable {
            post_job_event(*queue, work());
        }).detach();
    } catch (const std::system_error& error) {
        post_job_event(*queue, refused(os_error_text(error.code().value())));
    }
}

}  // namespace vornix

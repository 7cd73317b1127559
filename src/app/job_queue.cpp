/*
 * Appends events under the mutex and hands them over as one batch by swapping in an empty vector.
 */
#include "app/job_queue.hpp"

namespace vornix {

void post_job_event(JobQueue& queue, JobEvent event) {
    const std::lock_guard lock(queue.mutex);
    queue.events.push_back(std::move(event));
}

std::vector<JobEvent> take_job_events(JobQueue& queue) {
    std::vector<JobEvent> taken;
    const std::lock_guard lock(queue.mutex);
    taken.swap(queue.events);
    return taken;
}

}  // namespace vornix

#include "app/job_thread.hpp"
#include "app/jobs.hpp"
#include "schedule/launch_agent.hpp"

namespace vornix {

void spawn_set_launch_agent_job(bool on, std::shared_ptr<JobQueue> queue) {
    spawn_job(
        std::move(queue), [on]() -> JobEvent { return AgentToggled{set_launch_agent_enabled(on)}; },
        [](std::string error) -> JobEvent { return AgentToggled{Error{std::move(error)}}; });
}

void spawn_sync_launch_agent_job(bool enabled, std::shared_ptr<JobQueue> queue) {
    try {
        std::thread([enabled, queue] {
            post_job_event(*queue, AgentChecked{sync_launch_agent(enabled)});
        }).detach();
    } catch (const std::system_error&) {
        // No busy label waits for this answer, and a made-up one would claim a state that
        // nobody checked: the switch keeps falling back to the setting.
    }
}

}  // namespace vornix

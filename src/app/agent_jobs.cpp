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
    // A refusal is an error, not an answer: the agent state stays unknown and the switch keeps
    // following the setting.
    spawn_job(
        std::move(queue),
        [enabled]() -> JobEvent { return AgentChecked{sync_launch_agent(enabled)}; },
        [](std::string error) -> JobEvent { return AgentChecked{Error{std::move(error)}}; });
}

}  // namespace vornix

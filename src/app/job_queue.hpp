#pragma once
// The one result each background job posts, and the queue through which results reach the main
// view. The queue is shared by reference count between the view and every running job; its
// mutex is held for one post or one take and never together with another lock.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/result.hpp"
#include "scanner/scan_item.hpp"
#include "store/history.hpp"
#include "update/update_check.hpp"

namespace vornix {

struct ClearFailure {
    std::string path;
    std::string error;
    bool operator==(const ClearFailure&) const = default;
};

struct Cleared {
    std::uint64_t bytes = 0;           // found sizes of the cleared items
    std::vector<std::string> cleared;  // in clearing order
    std::vector<ClearFailure> failed;  // in clearing order
};
struct AgentToggled {
    Result<bool> outcome;  // the background run's new state, or the error text
};
struct AgentChecked {
    // Whether the agent is installed, or why the check could not run (the poll reports that in
    // the status line and leaves the agent state unknown).
    Result<bool> installed;
};
struct PreviewReady {
    // What the rules would clear now, largest first; or, when the preview could not run, the
    // sentence saying so (Vornix.preview_error), never an empty list that reads as "nothing".
    Result<std::vector<ScanItem>> items;
};
struct AutoCleanDone {
    Run run;
};
struct UpdateChecked {
    bool user_initiated = false;
    Result<std::optional<UpdateInfo>> result;  // a newer version, none when current, or an error
};
struct UpdateInstalled {
    std::optional<std::string> error;
};

using JobEvent = std::variant<Cleared, AgentToggled, AgentChecked, PreviewReady, AutoCleanDone,
                              UpdateChecked, UpdateInstalled>;

struct JobQueue {
    std::mutex mutex;
    std::vector<JobEvent> events;  // in posting order
};

void post_job_event(JobQueue& queue, JobEvent event);

// Moves every queued event out, in posting order, leaving the queue empty.
std::vector<JobEvent> take_job_events(JobQueue& queue);

}  // namespace vornix

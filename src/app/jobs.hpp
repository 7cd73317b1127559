#pragma once
// The window's background jobs. Each spawn_* call returns at once; the job runs on a detached
// thread of its own with copies of what it was given, posts exactly one JobEvent into the
// queue and ends. Jobs never touch the main view. Call the spawn_* functions from the main
// thread; the *_job bodies run on whatever thread calls them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/job_queue.hpp"
#include "scanner/scan_item.hpp"
#include "store/settings.hpp"
#include "update/update_check.hpp"

namespace vornix {

// One item to clear, with the size and identity it had when it was found.
struct ClearPair {
    std::string path;
    std::uint64_t size = 0;
    std::optional<FileIdentity> identity;
};

// Clears the paths in order; a path counts as cleared exactly when its result has no error.
Cleared clear_job(const std::vector<ClearPair>& pairs, bool permanent);

void spawn_clear_job(std::vector<ClearPair> pairs, bool permanent, std::shared_ptr<JobQueue> queue);
// A run that was not scheduled, under the run lock, waiting while another run holds it: clears
// what the rules select and records it in the history. Without the lock nothing is scanned or
// cleared and the run, not recorded, carries a note that says why.
AutoCleanDone auto_clean_now_job(const Settings& settings);

void spawn_auto_clean_now_job(Settings settings, std::shared_ptr<JobQueue> queue);
// What the rules would clear now; nothing is cleared.
void spawn_preview_job(Settings settings, std::shared_ptr<JobQueue> queue);
// The user's check (`user_initiated`) or the automatic one at start.
void spawn_update_check_job(bool user_initiated, std::shared_ptr<JobQueue> queue);
void spawn_install_update_job(UpdateInfo info, std::shared_ptr<JobQueue> queue);
void spawn_set_launch_agent_job(bool on, std::shared_ptr<JobQueue> queue);
// The start-up check: installs the agent when `enabled` and it is missing.
void spawn_sync_launch_agent_job(bool enabled, std::shared_ptr<JobQueue> queue);

}  // namespace vornix

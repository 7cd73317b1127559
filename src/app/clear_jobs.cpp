/*
 * The bodies of the clear, auto-clean and preview jobs, with the calls that start them. Each spawn
 * function gives `spawn_job` two callables, one doing the work and one turning a refused thread
 * into the same event type, so the receiver handles a single kind of event per job. Inputs are
 * captured by value, so later changes in the view don't reach a running job.
 */
#include "app/job_thread.hpp"
#include "app/jobs.hpp"
#include "auto/auto_clean.hpp"
#include "common/saturating_sum.hpp"
#include "scanner/clearer.hpp"
#include "store/run_lock.hpp"

namespace vornix {

Cleared clear_job(const std::vector<ClearPair>& pairs, bool permanent) {
    std::vector<ClearTarget> targets;
    targets.reserve(pairs.size());
    for (const ClearPair& pair : pairs) targets.push_back({pair.path, pair.identity});
    std::vector<ClearResult> results = clear_paths(targets, permanent);

    Cleared event;
    // Results are matched to pairs by index, which relies on `clear_paths` keeping the targets'
    // order; testing both sizes keeps `pairs[i]` in range.
    for (std::size_t i = 0; i < results.size() && i < pairs.size(); ++i) {
        ClearResult& result = results[i];
        if (result.error) {
            event.failed.push_back({std::move(result.path), std::move(*result.error)});
        } else {
            event.cleared.push_back(std::move(result.path));
            // Adds the size recorded when the item was found. With pairs of 300 and 200 bytes
            // where the second fails, `bytes` is 300, with one path in each list.
            saturating_add_to(event.bytes, pairs[i].size);
        }
    }
    return event;
}

void spawn_clear_job(std::vector<ClearPair> pairs, bool permanent,
                     std::shared_ptr<JobQueue> queue) {
    // The refusal needs the paths too, so it gets its own copy.
    std::vector<ClearPair> refused_pairs = pairs;
    spawn_job(
        std::move(queue),
        [pairs = std::move(pairs), permanent]() -> JobEvent { return clear_job(pairs, permanent); },
        [pairs = std::move(refused_pairs)](std::string error) -> JobEvent {
            // No path was touched, so each one is reported as failed with the same text and
            // `bytes` stays 0.
            Cleared event;
            for (const ClearPair& pair : pairs) event.failed.push_back({pair.path, error});
            return event;
        });
}

namespace {

// A run that did not happen and is not recorded; the note says why.
AutoCleanDone run_not_made(std::string note) {
    Run run;
    // An unreadable clock gives time 0 and the note still gets through.
    run.at = seconds_since_epoch().value_or(0);
    run.note = std::move(note);
    return AutoCleanDone{std::move(run)};
}

}  // namespace

AutoCleanDone auto_clean_now_job(const Settings& settings) {
    // Waiting here blocks only this job's thread; a run that held the lock meanwhile has
    // cleared what it found, so this one's scan no longer finds it.
    RunLock lock;
    const LockAttempt attempt = lock_auto_clean_runs(lock, LockWait::Yes);
    switch (attempt.outcome) {
        case LockOutcome::Acquired:
            // `lock` is a local of this function, so it outlives the whole run.
            return AutoCleanDone{run_auto_clean(settings, /*scheduled=*/false)};
        case LockOutcome::Busy:
            return run_not_made("Auto-clean cleared nothing: another run holds the run lock.");
        case LockOutcome::Unavailable:
            // Leaves the switch for the return below, which adds the lock's error text to the
            // note.
            break;
    }
    return run_not_made("Auto-clean cleared nothing: the run lock could not be taken (" +
                        attempt.error + ").");
}

void spawn_auto_clean_now_job(Settings settings, std::shared_ptr<JobQueue> queue) {
    spawn_job(
        std::move(queue),
        [settings = std::move(settings)]() -> JobEvent { return auto_clean_now_job(settings); },
        [](std::string error) -> JobEvent {
            return run_not_made("Couldn't start auto-clean: " + error);
        });
}

void spawn_preview_job(Settings settings, std::shared_ptr<JobQueue> queue) {
    spawn_job(
        std::move(queue),
        [settings = std::move(settings)]() -> JobEvent {
            // Only collects the matching items, so unlike a run it takes no run lock here.
            return PreviewReady{collect_auto_clean_items(settings)};
        },
        [](std::string error) -> JobEvent {
            return PreviewReady{Error{"Couldn't start the preview: " + error}};
        });
}

}  // namespace vornix

#include "main/headless_auto_clean.hpp"

#include <algorithm>

#include "auto/auto_clean.hpp"
#include "common/display_text.hpp"
#include "store/run_lock.hpp"
#include "store/settings.hpp"

namespace vornix {

namespace {

void write_line(std::string_view line, std::FILE* to) {
    std::fwrite(line.data(), 1, line.size(), to);
    std::fflush(to);
}

}  // namespace

std::string auto_clean_summary_line(const Run& run) {
    std::string line = "auto-clean: " + std::to_string(run.items) + " items, " +
                       format_size(run.bytes) + " cleared, " + std::to_string(run.failed) +
                       " failed";
    if (run.note) line += " (" + *run.note + ")";
    line += '\n';
    return line;
}

bool auto_clean_due(const std::vector<Run>& history, std::optional<std::uint64_t> now) {
    const auto newest =
        std::find_if(history.begin(), history.end(), [](const Run& run) { return run.scheduled; });
    if (newest == history.end()) return true;
    if (!now) return false;
    // A stamp in the future counts as now: the gap is then 0.
    const std::uint64_t gap = newest->at > *now ? 0 : *now - newest->at;
    return gap >= AUTO_CLEAN_MIN_GAP;
}

std::string auto_clean_lock_failure_line(std::string_view reason) {
    return "auto-clean: nothing cleared, the run lock could not be taken (" + std::string(reason) +
           ")\n";
}

int run_headless_auto_clean(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    const bool force = std::find(args.begin(), args.end(), "--force") != args.end();
    const Settings settings = load_settings();
    if (!settings.enabled && !force) return 0;

    // Held until the run is recorded, so that a second run started meanwhile stays out and one
    // started afterwards sees this run in the history. A run that cannot be kept apart from
    // others clears nothing: two at once would lose one's record.
    RunLock lock;
    const LockAttempt attempt = lock_auto_clean_runs(lock, LockWait::No);
    switch (attempt.outcome) {
        case LockOutcome::Acquired:
            break;
        case LockOutcome::Busy:
            // The scheduler starting a second run is normal; a run asked for by hand says why
            // it did nothing.
            if (force) write_line(AUTO_CLEAN_BUSY_LINE, err);
            return 0;
        case LockOutcome::Unavailable:
            write_line(auto_clean_lock_failure_line(attempt.error), err);
            return 0;
    }

    if (!force && !auto_clean_due(load_history(), seconds_since_epoch())) return 0;
    const Run run = run_auto_clean(settings, /*scheduled=*/true);
    write_line(auto_clean_summary_line(run), out);
    return 0;
}

}  // namespace vornix

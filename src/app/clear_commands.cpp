/*
 * Turns the window's clear, run-now, preview and agent-switch commands into background jobs. A
 * command that removes data passes its guard twice, before the alert and again when the answer
 * arrives, because the alert does not block the view. The start functions set a busy label, hand
 * copies of the view's data to a spawn call and redraw; the label doubles as the lock that the
 * guards test. Clearing uses `operation_label`, while the three auto-clean commands share
 * `auto_clean_busy`.
 */
#include "app/clear_commands.hpp"

#include "app/jobs.hpp"
#include "common/display_text.hpp"
#include "common/saturating_sum.hpp"
#include "view/settings_auto_clean.hpp"

namespace vornix {

namespace {

// Runs `on_confirm` on the view when the alert's first button was pressed and the view still
// exists; anything else does nothing.
void ask(Vornix& view, const Alert& alert, void (*on_confirm)(Vornix&)) {
    // Locking the weak reference also keeps the view alive until `on_confirm` returns.
    view.shell->show_alert(alert, [ref = view.self, on_confirm](AlertAnswer answer) {
        if (answer != 0) return;
        if (const std::shared_ptr<Vornix> strong = ref.lock()) on_confirm(*strong);
    });
}

// The answer comes later: another clear or a scan may have started meanwhile (a second question
// asked before the first was answered, a scan button), and a clear must not overlap either.
void start_clear_if_free(Vornix& view) {
    if (view.operation_label || view.scanning) return;
    start_clear_job(view);
}

// Likewise one auto-clean job at a time, whichever started first.
void start_auto_clean_if_free(Vornix& view) {
    if (view.auto_clean_busy) return;
    start_auto_clean_now(view);
}

}  // namespace

Alert clear_alert(std::size_t count, std::uint64_t bytes, bool permanent) {
    const std::string n = std::to_string(count);
    const std::string size = format_size(bytes);
    if (permanent) {
        // The confirming button must stay first in every alert here, since `ask` acts on answer 0
        // only.
        return Alert{AlertLevel::Warning,
                     "Permanently delete " + n + " items (" + size + ")?",
                     "This skips the bin and can't be undone.",
                     {"Delete permanently", "Cancel"}};
    }
    return Alert{AlertLevel::Warning,
                 "Move " + n + " items (" + size + ") to the " + std::string(TRASH_NAME) + "?",
                 "Everything listed comes back when you reinstall or rebuild. You can restore it "
                 "until you empty the bin.",
                 {"Move to " + std::string(TRASH_NAME), "Cancel"}};
}

void confirm_clear(Vornix& view) {
    std::size_t count = 0;
    std::uint64_t bytes = 0;
    for (const ViewItem& item : view.items) {
        if (!item.checked) continue;
        ++count;
        // Saturates, so a huge selection can't wrap round and be shown as a small size.
        saturating_add_to(bytes, item.item.size);
    }
    if (count == 0 || view.operation_label || view.scanning) return;
    ask(view, clear_alert(count, bytes, view.clear_permanent), start_clear_if_free);
}

void on_clear(Vornix& view) {
    confirm_clear(view);
}

// Makes no check of its own: callers go through `start_clear_if_free`. The pairs keep the order of
// `view.items`.
void start_clear_job(Vornix& view) {
    std::vector<ClearPair> pairs;
    for (const ViewItem& item : view.items) {
        if (item.checked) pairs.push_back({item.item.path, item.item.size, item.item.identity});
    }
    // The count is read before `pairs` is moved into the job.
    view.operation_label = "Clearing " + std::to_string(pairs.size()) + " items…";
    view.status.reset();
    spawn_clear_job(std::move(pairs), view.clear_permanent, view.job_queue);
    request_redraw(view);
}

// The target comes from the saved settings, not from the `clear_permanent` flag that a manual
// clear uses. With `days` at 30 the text reads "unused for 30+ days".
Alert auto_clean_now_alert(const Settings& settings) {
    const std::string action =
        settings.permanent ? "permanently delete" : "move to the " + std::string(TRASH_NAME);
    return Alert{AlertLevel::Warning,
                 "Run auto-clean now?",
                 "Vornix will scan, then " + action +
                     " everything that matches your rules (unused for " +
                     std::to_string(settings.days) + "+ days).",
                 {"Run now", "Cancel"}};
}

void confirm_auto_clean_now(Vornix& view) {
    if (view.auto_clean_busy) return;
    ask(view, auto_clean_now_alert(view.settings), start_auto_clean_if_free);
}

void start_auto_clean_now(Vornix& view) {
    view.auto_clean_busy = "Cleaning…";
    spawn_auto_clean_now_job(view.settings, view.job_queue);
    request_redraw(view);
}

void on_preview(Vornix& view) {
    if (view.auto_clean_busy) return;
    // Needs no alert, but takes the same label, so a run or a switch can't start during the
    // preview.
    view.auto_clean_busy = "Scanning…";
    spawn_preview_job(view.settings, view.job_queue);
    request_redraw(view);
}

void toggle_auto_clean(Vornix& view) {
    if (view.auto_clean_busy) return;
    const bool on = auto_clean_on(view.agent_installed, view.settings);
    view.auto_clean_busy = on ? "Turning off…" : "Turning on…";
    // Asks for the opposite of the present state: when `on` is true, the label is "Turning off…"
    // and the job gets false.
    spawn_set_launch_agent_job(!on, view.job_queue);
    request_redraw(view);
}

}  // namespace vornix

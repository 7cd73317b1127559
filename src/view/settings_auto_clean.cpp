/*
 * Turns settings, the running job's label and the last preview into the texts and enabled states
 * of the auto-clean section. A single optional label, busy, serves two places: is_switch_label
 * decides whether the switch card or the preview row shows it, while the buttons are disabled for
 * either kind. The preview functions share one order of precedence: running job, then error, then
 * result.
 */
#include "view/settings_auto_clean.hpp"

#include "common/display_text.hpp"
#include "common/saturating_sum.hpp"
#include "schedule/launch_agent.hpp"
#include "view/item_names.hpp"

namespace vornix {

namespace {

// The switch's own labels ("Turning on…", "Turning off…") belong to the card; the others
// ("Scanning…", "Cleaning…") to the preview row.
bool is_switch_label(const std::string& label) {
    // The prefix alone routes a label, so a job label starting with "Turning" would appear on the
    // switch card and not in the preview row.
    return label.starts_with("Turning");
}

}  // namespace

bool auto_clean_on(const std::optional<bool>& agent_installed, const Settings& settings) {
    // A known false from the agent wins over an enabled setting; the setting counts only while the
    // optional is empty.
    return agent_installed.value_or(settings.enabled);
}

std::string master_switch_text(const std::optional<std::string>& busy, bool on) {
    if (busy && is_switch_label(*busy)) return *busy;
    if (on) {
        return "On. Runs every day at " + std::string(DAILY_RUN_TIME) +
               " in the background, even with Vornix closed.";
    }
    return "Off. Turn it on to clear unused folders on a schedule.";
}

bool auto_clean_buttons_enabled(const std::optional<std::string>& busy) {
    return !busy.has_value();
}

std::string look_in_text(const Settings& settings) {
    if (settings.folders.empty()) return "Every drive, including external ones";
    return std::to_string(settings.folders.size()) + " chosen folders";
}

std::vector<std::string> settings_path_lines(const std::optional<Path>& home,
                                             std::span<const Path> paths) {
    std::vector<std::string> lines;
    lines.reserve(paths.size());
    for (const Path& path : paths) lines.push_back(display_path(home, path));
    return lines;
}

std::string nothing_kept_text(const PlatformNames& names) {
    return "Nothing protected yet. Pick an item in the list and press " +
           shortcut_text(names, "K") + " to keep its project.";
}

bool preview_failed(const std::optional<std::string>& busy,
                    const std::optional<std::string>& preview_error) {
    // A running preview or clean hides the old error, but a switch label does not. This must match
    // the order in preview_text, or a progress label would be marked as a failure.
    return preview_error && !(busy && !is_switch_label(*busy));
}

std::string preview_text(const std::optional<std::string>& busy,
                         const std::optional<std::vector<ScanItem>>& preview,
                         const std::optional<std::string>& preview_error) {
    if (busy && !is_switch_label(*busy)) return *busy;
    if (preview_error) return *preview_error;
    // No preview differs from a preview that matched nothing, which falls through and reads as 0
    // items.
    if (!preview) return "Nothing is removed by a preview";
    std::uint64_t bytes = 0;
    for (const ScanItem& item : *preview) saturating_add_to(bytes, item.size);
    return std::to_string(preview->size()) + " items · " + format_size(bytes);
}

std::vector<PreviewLine> preview_lines(std::span<const ScanItem> preview) {
    // The cap also keeps first(shown) within the span, as asking for more elements than it holds
    // is undefined.
    const std::size_t shown = std::min(preview.size(), PREVIEW_ROWS_SHOWN);
    std::vector<PreviewLine> lines;
    lines.reserve(shown);
    for (const ScanItem& item : preview.first(shown)) {
        auto [project, name] = project_and_name(item);
        lines.push_back({std::move(project), std::move(name), idle_text(item.idle_days),
                         format_size(item.size)});
    }
    return lines;
}

std::optional<std::string> preview_more_text(std::size_t preview_count) {
    // Exactly 8 items fit and give no text; 11 items give "and 3 more". Returning early also keeps
    // the unsigned subtraction from wrapping.
    if (preview_count <= PREVIEW_ROWS_SHOWN) return std::nullopt;
    return "and " + std::to_string(preview_count - PREVIEW_ROWS_SHOWN) + " more";
}

}  // namespace vornix

#pragma once
// What the Auto-clean section of the settings page shows: the switch card, the Where and
// Never clean lists, the preview row and its lines, and the notes on the background run. Pure
// functions over the main view's fields; any thread may call them.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/path.hpp"
#include "platform/platform_names.hpp"
#include "scanner/scan_item.hpp"
#include "store/settings.hpp"

namespace vornix {

inline constexpr std::size_t PREVIEW_ROWS_SHOWN = 8;

// Whether auto-clean counts as on: the launch agent's state once known, else the setting. The
// switch card and the command that flips it both use this.
bool auto_clean_on(const std::optional<bool>& agent_installed, const Settings& settings);

// The switching label while the agent changes; else the On or the Off sentence.
std::string master_switch_text(const std::optional<std::string>& busy, bool on);

// "Preview" and "Run now" act only while no auto-clean job runs.
bool auto_clean_buttons_enabled(const std::optional<std::string>& busy);

// The Where row's description.
std::string look_in_text(const Settings& settings);

// The folder and kept-path lines: each path shown with "~" for the home folder.
std::vector<std::string> settings_path_lines(const std::optional<Path>& home,
                                             std::span<const Path> paths);

// What the Never clean list says while it is empty, naming the keep shortcut.
std::string nothing_kept_text(const PlatformNames& names);

// The preview row's description: the running job's label; why the last preview could not run
// (`preview_error`, shown as a failure, never as an empty result); "Nothing is removed by a
// preview" without a preview; else the count and total size of everything it matched.
std::string preview_text(const std::optional<std::string>& busy,
                         const std::optional<std::vector<ScanItem>>& preview,
                         const std::optional<std::string>& preview_error);

// Whether the preview row's description reports a failure.
bool preview_failed(const std::optional<std::string>& busy,
                    const std::optional<std::string>& preview_error);

struct PreviewLine {
    std::string project;
    std::string name;
    std::string idle;
    std::string size;
    bool operator==(const PreviewLine&) const = default;
};

// The first PREVIEW_ROWS_SHOWN items, in order.
std::vector<PreviewLine> preview_lines(std::span<const ScanItem> preview);

// "and {} more" when the preview holds more than it lists.
std::optional<std::string> preview_more_text(std::size_t preview_count);

inline constexpr std::array<std::string_view, 5> BACKGROUND_RUN_NOTES = {
    "Turning this on adds a LaunchAgent (com.vornix.autoclean) to ~/Library/LaunchAgents.",
    "macOS runs it every day at 12:00 and at login, with the app closed. Missed runs happen "
    "after wake.",
    "Each run takes one quick scan, clears what matches your rules, then exits. Nothing stays "
    "running.",
    "Give Vornix Full Disk Access (System Settings → Privacy & Security) so it can reach every "
    "folder.",
    "It appears under System Settings → General → Login Items → Allow in the Background.",
};

}  // namespace vornix

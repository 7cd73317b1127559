#pragma once
// What the main window's frame shows around and in its body: which body, whether the footer and
// the filter editor are drawn, the list placeholder and the two centred bodies (intro, empty
// result). Pure functions of fields of the main view; main thread.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "view/widget_looks.hpp"

namespace vornix {

enum class MainBody : std::uint8_t { Settings, ListArea, EmptyResult, Intro };

// What the body chooser reads of the main view.
struct BodyInputs {
    bool settings_open = false;
    bool has_items = false;  // Vornix.items not empty
    bool scanning = false;
    bool has_last_scan_duration = false;
};

MainBody main_body(const BodyInputs& inputs);

// The footer goes with the list area only (never with the settings page).
bool shows_selection_footer(const BodyInputs& inputs);

// In search mode, unless the settings page is open.
bool shows_filter_editor(bool search_mode, bool settings_open);

// The last 60 Unicode scalar values of `folder`, or all of it when shorter; nothing marks the
// cut. Walks from the end only.
std::string_view scanning_folder_tail(std::string_view folder);

inline constexpr std::size_t SCANNING_FOLDER_TAIL = 60;

// The text in the list column when no row is listed: "Looking in {}" while scanning, else
// "Nothing matches these filters." with chips, else "Nothing to clear here.".
std::string list_placeholder_text(bool scanning, std::string_view current_folder, bool has_chips);

// The intro and the empty result: a heading, a sentence, two buttons and a hint.
struct CentredBodyView {
    std::string_view heading{};
    std::string sentence{};
    std::string_view scan_id{};    // "w-scan" or "e-scan": "Scan all drives", primary
    std::string_view folder_id{};  // "w-folder" or "e-folder": "Choose a folder…", outlined
    std::string_view scan_label{};
    std::string_view folder_label{};
    bool buttons_enabled = false;  // no clear under way; disabled buttons bind no click
    // The intro's hint row (text and key badges), or the empty result's one hint text.
    std::vector<HintPart> hint{};
};

// `clear_running`: Vornix.operation_label is set.
CentredBodyView intro_view(bool clear_running);

// What the empty result reads of the main view.
struct EmptyResultInputs {
    bool all_drives = true;
    std::size_t drives_on = 0;  // set entries of Vornix.drive_enabled, now
    std::optional<std::chrono::nanoseconds> last_scan_duration{};
    bool clear_running = false;
};

CentredBodyView empty_result_view(const EmptyResultInputs& inputs);

// "Vornix checked {}{} and found no dependencies, …": "1 drive" / "{} drives" (switched-on
// drives now) or "the folder you chose", then " in {:.1}s" of the duration in 32-bit seconds.
std::string empty_result_sentence(bool all_drives, std::size_t drives_on,
                                  std::optional<std::chrono::nanoseconds> duration);

// How many drives are switched on.
std::size_t count_switched_on(const std::vector<bool>& drive_enabled);

// " in {:.1}s", the duration as whole seconds plus nanoseconds / 10^9 in 32-bit floating point;
// independent of the C locale.
std::string scan_duration_text(std::chrono::nanoseconds duration);

}  // namespace vornix

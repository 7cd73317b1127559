/*
 * Decides from plain values what the window body shows and composes its texts. The body is picked
 * by priority in main_body, and the footer test asks that same function, so the two cannot
 * disagree. Both centred views share the button labels but carry their own ids, and the empty
 * result builds its sentence from the drive count and the formatted duration. Nothing here keeps
 * changing state between calls.
 */
#include "view/main_layout_view.hpp"

#include <charconv>

namespace vornix {

namespace {

constexpr std::string_view SCAN_LABEL = "Scan all drives";
constexpr std::string_view FOLDER_LABEL = "Choose a folder\u2026";

bool is_continuation_byte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

}  // namespace

MainBody main_body(const BodyInputs& inputs) {
    // The order of the tests is the priority: a running scan without items yet still gets the list
    // area, even when an earlier scan left a duration behind.
    if (inputs.settings_open) return MainBody::Settings;
    if (inputs.has_items || inputs.scanning) return MainBody::ListArea;
    if (inputs.has_last_scan_duration) return MainBody::EmptyResult;
    return MainBody::Intro;
}

bool shows_selection_footer(const BodyInputs& inputs) {
    return main_body(inputs) == MainBody::ListArea;
}

bool shows_filter_editor(bool search_mode, bool settings_open) {
    return search_mode && !settings_open;
}

std::string_view scanning_folder_tail(std::string_view folder) {
    std::size_t start = folder.size();
    std::size_t taken = 0;
    // Steps back one byte at a time and stops right after counting a lead byte, so valid UTF-8 is
    // never cut inside a character. For a two-byte character at the end, the second byte is passed
    // without counting and the first raises taken to 1.
    while (start > 0 && taken < SCANNING_FOLDER_TAIL) {
        --start;
        // A scalar value starts at every byte that does not continue a sequence.
        if (!is_continuation_byte(folder[start])) ++taken;
    }
    return folder.substr(start);
}

std::string list_placeholder_text(bool scanning, std::string_view current_folder, bool has_chips) {
    // Scanning is tested first, so chips do not change the text while a scan runs.
    if (scanning) return "Looking in " + std::string(scanning_folder_tail(current_folder));
    if (has_chips) return "Nothing matches these filters.";
    return "Nothing to clear here.";
}

CentredBodyView intro_view(bool clear_running) {
    return CentredBodyView{
        .heading = "Find what your builds left behind",
        .sentence =
            "Vornix looks for node_modules, target, build output, caches and old "
            "installers on every drive. Nothing is removed until you say so.",
        .scan_id = "w-scan",
        .folder_id = "w-folder",
        .scan_label = SCAN_LABEL,
        .folder_label = FOLDER_LABEL,
        .buttons_enabled = !clear_running,
        .hint = {{HintPart::Kind::Text, "Then type to filter, or use"},
                 {HintPart::Kind::Badge, "\u2191"},
                 {HintPart::Kind::Badge, "\u2193"},
                 {HintPart::Kind::Text, "and"},
                 {HintPart::Kind::Badge, "Space"}},
    };
}

CentredBodyView empty_result_view(const EmptyResultInputs& inputs) {
    return CentredBodyView{
        .heading = "Nothing to clean up",
        .sentence =
            empty_result_sentence(inputs.all_drives, inputs.drives_on, inputs.last_scan_duration),
        .scan_id = "e-scan",
        .folder_id = "e-folder",
        .scan_label = SCAN_LABEL,
        .folder_label = FOLDER_LABEL,
        .buttons_enabled = !inputs.clear_running,
        .hint = {{HintPart::Kind::Text, "Turn drives on or off in Settings."}},
    };
}

std::string empty_result_sentence(bool all_drives, std::size_t drives_on,
                                  std::optional<std::chrono::nanoseconds> duration) {
    std::string what;
    if (!all_drives) {
        what = "the folder you chose";
    } else if (drives_on == 1) {
        // Singular for exactly one; zero takes the branch below and reads "0 drives".
        what = "1 drive";
    } else {
        what = std::to_string(drives_on) + " drives";
    }
    // The duration text brings its own leading space, so the sentence reads correctly with or
    // without it: "checked 2 drives in 12.3s and found" or "checked 2 drives and found".
    return "Vornix checked " + what + (duration ? scan_duration_text(*duration) : std::string()) +
           " and found no dependencies, build output, caches or old installers. Try another "
           "drive or folder, or scan again after your next build.";
}

std::size_t count_switched_on(const std::vector<bool>& drive_enabled) {
    std::size_t on = 0;
    for (const bool enabled : drive_enabled) on += enabled ? 1 : 0;
    return on;
}

std::string scan_duration_text(std::chrono::nanoseconds duration) {
    // A negative duration counts as zero; cast directly to unsigned it would become a huge number.
    const auto total = static_cast<std::uint64_t>(duration.count() < 0 ? 0 : duration.count());
    // Whole seconds and the remainder are converted separately: 12'340'000'000 ns gives 12 + 0.34,
    // printed as " in 12.3s".
    const float seconds = static_cast<float>(total / 1'000'000'000u) +
                          static_cast<float>(total % 1'000'000'000u) / 1e9f;
    // to_chars, unlike printf, ignores the process locale's decimal separator.
    char buffer[64];
    // A 64-bit nanosecond count reaches about 9.2 billion seconds, which is 12 characters with one
    // decimal, so the buffer is large enough and the error code need not be read.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 1).ptr;
    return " in " + std::string(buffer, end) + "s";
}

}  // namespace vornix

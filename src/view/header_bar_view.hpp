#pragma once
// What the header bar shows: the settings link, the Scan or Stop button, the search field's
// typed-text area, status text and right-hand hint, and each filter chip in it. Pure functions
// of fields of the main view; main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform_names.hpp"
#include "view/filter_chip.hpp"
#include "view/list_rows.hpp"
#include "view/palette_slot.hpp"
#include "view/widget_looks.hpp"

namespace vornix {

struct HeaderBarInputs {
    bool search_mode = false;
    bool scanning = false;
    bool clear_running = false;  // Vornix.operation_label is set
    std::span<const FilterChip> chips{};
    std::optional<std::size_t> editing_chip{};
    std::string_view query{};
    std::uint64_t folders_scanned = 0;
    bool has_items = false;                // Vornix.items not empty
    std::span<const ListRow> list_rows{};  // this frame's rows: only their headers are read
    bool settings_open = false;
    PlatformNames names = PLATFORM_NAMES;  // the command key of the find badge
};

// The typed-text area of the search field, the first case that applies.
enum class SearchTextMode : std::uint8_t {
    EditingChip,  // "Search…" in Palette.text_faint, no caret
    Typed,        // the typed text, then the caret (also when only chips are there)
    Placeholder,  // the caret, then the placeholder in Palette.text_faint
};

// The hint at the right end of the search field.
enum class SearchHint : std::uint8_t {
    EscBadge,      // key_badge "Esc" in search mode
    ClearFilters,  // text_button "clear-filters" "Clear" with chips
    CommandF,      // key_badge of the command key with F: "⌘ F", "Ctrl+F"
};

struct HeaderBarView {
    // Fixed texts: the product name beside the logo, the link and the field's mark.
    std::string_view title = "Vornix";
    std::string_view settings_label = "Settings";
    std::string_view search_mark = "\u2315";

    // "settings-link" "Settings": underlined and in Palette.text while the page is open,
    // otherwise Palette.text_muted (Palette.text on hover).
    bool settings_underlined = false;
    PaletteSlot settings_colour = PaletteSlot::TextMuted;

    // "stop" "Stop" (outlined, enabled) while scanning, else "scan" "Scan" (primary, enabled
    // only while no clear runs; a click is bound only then).
    std::string_view button_id{};
    std::string_view button_label{};
    bool button_primary = false;
    bool button_enabled = false;
    ButtonLook button{};

    PaletteSlot search_border = PaletteSlot::Border;  // Palette.text_muted in search mode
    SearchTextMode text_mode = SearchTextMode::Placeholder;
    std::string_view text{};  // the typed text, "Search…" or the placeholder, by `text_mode`
    // "Scanning · {} folders" (grouped digits), "{} · {}" of the listed items, or empty.
    std::string status{};
    SearchHint hint = SearchHint::CommandF;
    std::string hint_text{};  // "Esc", "Clear" or the command key with F
};

// The view refers to `inputs.query`.
HeaderBarView header_bar_view(const HeaderBarInputs& inputs);

// The listed items' number and total size, from the group headers of the rows.
struct ListedTotals {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    friend bool operator==(const ListedTotals&, const ListedTotals&) = default;
};
ListedTotals listed_totals(std::span<const ListRow> rows);

// One chip of the search field ("chip-{i}", its remove mark "chip-x-{i}").
struct ChipView {
    std::size_t index = 0;
    std::string_view remove_mark = "\u00D7";
    bool editing = false;  // this chip is being edited
    // Editing with text typed: the typed text and a caret take the value's place.
    bool shows_typed = false;
    std::string value{};  // criteria_text, or the typed text when `shows_typed`
    // Editing with nothing typed: the value box is Palette.text_muted at 35 % alpha.
    bool value_selected = false;
    std::string_view kind_name{};
    PaletteSlot border = PaletteSlot::Highlight;  // Palette.text_muted while edited
};

// The client-side window buttons at the header's left end: the glyph each shows while the
// pointer is over them, and the name a screen reader reads, since the glyphs are mostly hidden.
struct WindowButtonTexts {
    std::string_view glyph;
    std::string_view name;
};
inline constexpr WindowButtonTexts CLOSE_BUTTON{"\u00D7", "Close"};
inline constexpr WindowButtonTexts MINIMISE_BUTTON{"\u2013", "Minimize"};
inline constexpr WindowButtonTexts MAXIMISE_BUTTON{"+", "Maximize"};
// The maximise button's name while the window is maximised.
inline constexpr std::string_view RESTORE_BUTTON_NAME = "Restore";

// Chip `index`; an index past the end gives a view with empty texts.
ChipView filter_chip_view(std::span<const FilterChip> chips,
                          std::optional<std::size_t> editing_chip, std::string_view query,
                          std::size_t index);

}  // namespace vornix

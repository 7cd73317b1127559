#pragma once
// What the detail pane shows for the cursor item, or its empty state without one. A pure
// function of fields of the main view; main thread.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/path.hpp"
#include "platform/platform_names.hpp"
#include "scanner/drives.hpp"
#include "scanner/scan_item.hpp"
#include "view/palette_slot.hpp"
#include "view/view_item.hpp"

namespace vornix {

struct DetailPaneInputs {
    std::span<const ViewItem> items{};
    std::optional<std::size_t> cursor{};  // an index past the end counts as none
    std::span<const Path> keep{};         // Settings.keep
    std::span<const Drive> drives{};
    std::optional<std::string_view> home{};  // Vornix.home
    PlatformNames names = PLATFORM_NAMES;    // the command key and the file manager
};

enum class Verdict : std::uint8_t {
    None,       // neither suggested nor to be checked: the note is not shown
    Suggested,  // "Suggested · {note}" in Palette.green
    Review,     // the fixed warning in Palette.yellow
};

// One labelled line: label, dashed leader, value.
struct DetailLine {
    std::string_view label{};
    std::string value{};
};

// One action line of the pane ("a-sel", "a-keep", "a-reveal") with its key badges.
struct DetailAction {
    std::string_view id{};
    std::string label{};
    std::vector<std::string> keys{};  // one badge each
};

struct DetailPaneView {
    bool has_item = false;
    // Without an item: "Nothing picked" (24 px heading) and the hint in Palette.text_faint.
    std::string_view empty_heading{};
    std::string_view empty_hint{};

    std::size_t index = 0;    // what "a-sel" and "a-keep" capture
    Path path{};              // what "a-reveal" captures
    std::string kind_line{};  // "{label} · {parent folder as shown}"
    std::string project{};    // 30 px heading
    std::string name_part{};  // "/ {name}" in Palette.text_faint, empty without a name
    std::string size{};
    Verdict verdict = Verdict::None;
    std::string verdict_text{};
    PaletteSlot verdict_colour = PaletteSlot::Text;
    std::optional<DetailLine> last_change{};  // only with an age
    DetailLine comes_back{};                  // "Comes back with", the value in Geist Mono
    DetailLine drive{};     // "Drive" "{mount} {name}"; an empty value when no drive matches
    DetailAction select{};  // "Deselect" / "Select", Space
    DetailAction keep{};    // "Stop keeping this project" / "Keep this project", command key + K
    DetailAction reveal{};  // "Reveal in {file manager}", command key + R
};

DetailPaneView detail_pane_view(const DetailPaneInputs& inputs);

// How the user gets a cleared find back, the text after "Comes back with".
std::string_view rebuild_hint(const ScanItem& item);

// The drive whose mount path `path` begins with, component by component: the longest mount path
// in bytes, the later one among equals; none when no mount path matches.
std::optional<std::size_t> item_drive(std::span<const Drive> drives, std::string_view path);

}  // namespace vornix

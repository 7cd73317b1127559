#pragma once
// What one row of the result list shows: a group header or an item row, all 40 px high. Called
// for each visible row whenever the list lays out, so each call reads only its own row (a
// header also the item rows under it) and the kept paths once. Main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/path.hpp"
#include "view/list_rows.hpp"
#include "view/palette_slot.hpp"
#include "view/result_group.hpp"
#include "view/view_item.hpp"
#include "view/widget_looks.hpp"

namespace vornix {

// What the rows read of the main view.
struct ResultRowInputs {
    std::span<const ListRow> list_rows{};
    std::span<const ViewItem> items{};
    std::optional<std::size_t> cursor{};
    std::span<const Path> keep{};  // Settings.keep
};

struct ItemRowView {
    std::size_t index = 0;   // the item's ("row-{index}", "cb-{index}")
    bool is_cursor = false;  // Palette.highlight fill and no hover fill; otherwise hover fills
    CheckboxState check = CheckboxState::Unchecked;
    std::string project{};
    std::string name{};  // left out when empty
    std::string idle{};  // idle_text; may be empty
    bool kept = false;
    std::string_view kept_text{};  // "· kept" when `kept`
    std::string size{};
};

struct GroupHeaderView {
    std::size_t row = 0;  // "head-cb-{row}"
    ResultGroup group = ResultGroup::Suggested;
    CheckboxState check = CheckboxState::Unchecked;
    std::string name{};  // GROUP_NAMES upper-cased
    PaletteSlot name_colour = PaletteSlot::TextMuted;
    SlotTint bar{};            // green or yellow at 10 %, else Palette.hover
    std::string count_text{};  // "1 item" / "{} items"
    std::string size{};
};

using ResultRowView = std::variant<GroupHeaderView, ItemRowView>;

// Row `row` of `inputs.list_rows`. A row or item index that names nothing (the list changed
// under a late layout) gives a view with empty texts rather than reading past the end.
ResultRowView result_row_view(const ResultRowInputs& inputs, std::size_t row);

// The item row of item `item_index` (an index into the items, not into the rows).
ItemRowView item_row_view(const ResultRowInputs& inputs, std::size_t item_index);
// The header at list row `row`; its checkbox counts the items listed under it.
GroupHeaderView group_header_view(const ResultRowInputs& inputs, std::size_t row);
// The same for a caller that has counted the header's listed and checked items in its own pass
// over the rows.
GroupHeaderView group_header_view(const GroupHeader& header, std::size_t row,
                                  std::uint64_t checked, std::uint64_t listed);

// The rows listed under the header at `row`: the item rows that directly follow it.
std::span<const ListRow> group_item_rows(std::span<const ListRow> rows, std::size_t row);

// The group's display name in upper case ("CHECK BEFORE CLEARING").
std::string_view group_heading(ResultGroup group);

}  // namespace vornix

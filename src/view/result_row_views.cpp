/*
 * Builds what the result list draws for one row, from the flat rows and the items they index. The
 * entry point result_row_view looks at the kind of row and goes to the item view or the header
 * view. A header's checkbox is worked out on each call from the item rows that follow it, while
 * its count and size come ready from the GroupHeader. Indices out of range give a mostly default
 * view instead of an access past the end.
 */
#include "view/result_row_views.hpp"

#include <array>
#include <tuple>

#include "common/display_text.hpp"
#include "view/item_names.hpp"
#include "view/kept_paths.hpp"
#include "view/view_texts.hpp"

namespace vornix {

namespace {

// Indexed by the numeric value of ResultGroup, so the order must follow its enumerators.
constexpr std::array<std::string_view, RESULT_GROUP_COUNT> GROUP_HEADINGS = {
    "SUGGESTED", "CHECK BEFORE CLEARING", "ACTIVE PROJECTS", "CACHES AND INSTALLERS"};

PaletteSlot group_name_colour(ResultGroup group) {
    switch (group) {
        case ResultGroup::Suggested:
            return PaletteSlot::Green;
        case ResultGroup::CheckBeforeClearing:
            return PaletteSlot::Yellow;
        case ResultGroup::ActiveProjects:
        case ResultGroup::CachesAndInstallers:
            return PaletteSlot::TextMuted;
    }
    return PaletteSlot::TextMuted;
}

SlotTint group_bar_tint(ResultGroup group) {
    switch (group) {
        case ResultGroup::Suggested:
            // A faint wash of the same slot that colours the group's name; the neutral groups
            // below use the hover colour at full alpha.
            return {PaletteSlot::Green, 0.1f};
        case ResultGroup::CheckBeforeClearing:
            return {PaletteSlot::Yellow, 0.1f};
        case ResultGroup::ActiveProjects:
        case ResultGroup::CachesAndInstallers:
            return {PaletteSlot::Hover, 1.0f};
    }
    return {PaletteSlot::Hover, 1.0f};
}

}  // namespace

std::string_view group_heading(ResultGroup group) {
    return GROUP_HEADINGS[static_cast<std::size_t>(group)];
}

std::span<const ListRow> group_item_rows(std::span<const ListRow> rows, std::size_t row) {
    // Also keeps the subspan below within bounds, since its offset row + 1 may be at most the row
    // count.
    if (row >= rows.size()) return {};
    // The group ends at the next header or at the end of the list. With rows header, item, item,
    // header, item, row 0 stops at end 3 and yields the 2 rows from index 1; a header in last
    // place yields an empty span.
    std::size_t end = row + 1;
    while (end < rows.size() && std::holds_alternative<ItemRow>(rows[end])) ++end;
    return rows.subspan(row + 1, end - row - 1);
}

ItemRowView item_row_view(const ResultRowInputs& inputs, std::size_t item_index) {
    ItemRowView view;
    view.index = item_index;
    // An index beyond the items returns a view with just the index filled in.
    if (item_index >= inputs.items.size()) return view;
    const ViewItem& item = inputs.items[item_index];
    view.is_cursor = inputs.cursor == item_index;
    view.check = item.checked ? CheckboxState::Checked : CheckboxState::Unchecked;
    std::tie(view.project, view.name) = project_and_name(item.item);
    view.idle = idle_text(item.item.idle_days);
    // The kept paths are set up again from the settings for each item row, so a change to them
    // shows the next time the row is built.
    view.kept = KeptPaths(inputs.keep).covers(item);
    if (view.kept) view.kept_text = "\u00B7 kept";
    view.size = format_size(item.item.size);
    return view;
}

GroupHeaderView group_header_view(const ResultRowInputs& inputs, std::size_t row) {
    const auto* header =
        row < inputs.list_rows.size() ? std::get_if<GroupHeader>(&inputs.list_rows[row]) : nullptr;
    // Covers both a row past the end and a row that holds an item; the view then carries only the
    // row number.
    if (!header) {
        GroupHeaderView view;
        view.row = row;
        return view;
    }

    std::uint64_t listed = 0;
    std::uint64_t checked = 0;
    for (const ListRow& item_row : group_item_rows(inputs.list_rows, row)) {
        // This get cannot throw, because group_item_rows stops before the first row that is not an
        // ItemRow.
        const std::size_t index = std::get<ItemRow>(item_row).index;
        ++listed;
        // A row whose index lies past the items still counts as listed but never as checked.
        if (index < inputs.items.size() && inputs.items[index].checked) ++checked;
    }
    return group_header_view(*header, row, checked, listed);
}

GroupHeaderView group_header_view(const GroupHeader& header, std::size_t row, std::uint64_t checked,
                                  std::uint64_t listed) {
    GroupHeaderView view;
    view.row = row;
    view.group = header.group;
    // The box reflects the counts passed in, not header.count, so a caller using this overload
    // directly must count the group's rows itself.
    view.check = checkbox_state(checked, listed);
    view.name = std::string(group_heading(header.group));
    view.name_colour = group_name_colour(header.group);
    view.bar = group_bar_tint(header.group);
    view.count_text = item_count_text(header.count);
    view.size = format_size(header.bytes);
    return view;
}

ResultRowView result_row_view(const ResultRowInputs& inputs, std::size_t row) {
    if (row < inputs.list_rows.size()) {
        if (const auto* item_row = std::get_if<ItemRow>(&inputs.list_rows[row])) {
            return item_row_view(inputs, item_row->index);
        }
    }
    // Headers arrive here, and so do rows past the end, which group_header_view answers with its
    // default view.
    return group_header_view(inputs, row);
}

}  // namespace vornix

#include "gui/result_list_model.hpp"

#include <variant>

#include "app/kept_paths.hpp"
#include "app/row_handlers.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "gui/row_hash.hpp"
#include "view/main_view_inputs.hpp"
#include "view/result_row_views.hpp"

namespace vornix {

namespace {

// Item keys carry the top bit, so no path can pass for a group header.
constexpr std::uint64_t ITEM_KEY_BIT = 1ULL << 63;

}  // namespace

ResultListModel::ResultListModel(Bridge* bridge) : PreciseListModel(bridge), bridge_(*bridge) {}

QHash<int, QByteArray> ResultListModel::roleNames() const {
    return {
        {static_cast<int>(ResultRole::IsHeader), "isHeader"},
        {static_cast<int>(ResultRole::ItemIndex), "itemIndex"},
        {static_cast<int>(ResultRole::CheckState), "checkState"},
        {static_cast<int>(ResultRole::IsCursor), "isCursor"},
        {static_cast<int>(ResultRole::Project), "project"},
        {static_cast<int>(ResultRole::Name), "name"},
        {static_cast<int>(ResultRole::Idle), "idle"},
        {static_cast<int>(ResultRole::Kept), "kept"},
        {static_cast<int>(ResultRole::Size), "size"},
        {static_cast<int>(ResultRole::GroupName), "groupName"},
        {static_cast<int>(ResultRole::GroupTone), "groupTone"},
        {static_cast<int>(ResultRole::CountText), "countText"},
    };
}

void ResultListModel::refresh(const Vornix& view) {
    const std::vector<ListRow>& rows = view.list_rows;
    const KeptPaths kept(view.settings.keep);
    std::vector<std::uint64_t> keys(rows.size());
    std::vector<std::uint64_t> signatures(rows.size());

    // Headers are finished once their items have been counted, walking from the end.
    std::size_t checked_below = 0;
    std::size_t items_below = 0;
    for (std::size_t r = rows.size(); r-- > 0;) {
        if (const auto* item_row = std::get_if<ItemRow>(&rows[r])) {
            const ViewItem& item = view.items[item_row->index];
            const bool is_kept = kept.covers(item);
            const bool is_cursor = view.cursor == item_row->index;
            keys[r] = text_hash(item.keys.path_key()) | ITEM_KEY_BIT;
            std::uint64_t signature = mix_hash(item_row->index, item.checked ? 1 : 0);
            signature = mix_hash(signature, (is_cursor ? 2 : 0) | (is_kept ? 4 : 0));
            signatures[r] = mix_hash(signature, item.item.size);
            ++items_below;
            if (item.checked) ++checked_below;
        } else {
            const auto& header = std::get<GroupHeader>(rows[r]);
            const std::uint8_t state =
                checked_below == 0 ? 0 : (checked_below == items_below ? 1 : 2);
            keys[r] = static_cast<std::uint64_t>(header.group);
            signatures[r] = mix_hash(mix_hash(header.count, header.bytes), state);
            checked_below = 0;
            items_below = 0;
        }
    }
    update_rows(std::move(keys), std::move(signatures));
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    const Vornix* view = bridge_.view();
    const std::optional<std::size_t> row = current_row(index.row());
    if (view == nullptr || !row || *row >= view->list_rows.size()) return {};
    const ResultRowView shown = result_row_view(result_row_inputs(*view), *row);
    const auto as_role = static_cast<ResultRole>(role);
    if (const auto* header = std::get_if<GroupHeaderView>(&shown)) {
        switch (as_role) {
            case ResultRole::IsHeader:
                return true;
            case ResultRole::ItemIndex:
                return -1;
            case ResultRole::CheckState:
                return static_cast<int>(header->check);
            case ResultRole::IsCursor:
            case ResultRole::Kept:
                return false;
            case ResultRole::Project:
            case ResultRole::Name:
            case ResultRole::Idle:
                return QString();
            case ResultRole::Size:
                return qtext(header->size);
            case ResultRole::GroupName:
                return qtext(header->name);
            case ResultRole::GroupTone:
                return header->name_colour == PaletteSlot::Green    ? 0
                       : header->name_colour == PaletteSlot::Yellow ? 1
                                                                    : 2;
            case ResultRole::CountText:
                return qtext(header->count_text);
        }
        return {};
    }
    const auto& item = std::get<ItemRowView>(shown);
    switch (as_role) {
        case ResultRole::IsHeader:
            return false;
        case ResultRole::ItemIndex:
            return static_cast<qlonglong>(item.index);
        case ResultRole::CheckState:
            return static_cast<int>(item.check);
        case ResultRole::IsCursor:
            return item.is_cursor;
        case ResultRole::Project:
            return qtext(item.project);
        case ResultRole::Name:
            return qtext(item.name);
        case ResultRole::Idle:
            return qtext(item.idle);
        case ResultRole::Kept:
            return item.kept;
        case ResultRole::Size:
            return qtext(item.size);
        case ResultRole::GroupName:
        case ResultRole::CountText:
            return QString();
        case ResultRole::GroupTone:
            return 0;
    }
    return {};
}

void ResultListModel::clickRow(int itemIndex, int clicks) {
    if (itemIndex < 0) return;
    bridge_.act([&](Vornix& view) {
        click_row_at(view, static_cast<std::size_t>(itemIndex),
                     static_cast<unsigned>(std::max(clicks, 0)));
    });
}

void ResultListModel::toggleRow(int itemIndex) {
    if (itemIndex < 0) return;
    bridge_.act([&](Vornix& view) { toggle_row_at(view, static_cast<std::size_t>(itemIndex)); });
}

void ResultListModel::toggleGroup(int row, int drawnState) {
    if (row < 0) return;
    bridge_.act([&](Vornix& view) {
        const auto at = static_cast<std::size_t>(row);
        if (at >= view.list_rows.size() ||
            !std::holds_alternative<GroupHeader>(view.list_rows[at])) {
            return;
        }
        std::vector<std::size_t> indices;
        for (std::size_t r = at + 1; r < view.list_rows.size(); ++r) {
            const auto* item_row = std::get_if<ItemRow>(&view.list_rows[r]);
            if (item_row == nullptr) break;
            indices.push_back(item_row->index);
        }
        const TriState drawn = drawnState == 1   ? TriState::All
                               : drawnState == 2 ? TriState::Some
                                                 : TriState::None;
        toggle_group_at(view, indices, drawn);
    });
}

}  // namespace vornix

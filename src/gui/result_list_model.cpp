#include "gui/result_list_model.hpp"

#include <variant>

#include "app/row_handlers.hpp"
#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "gui/row_hash.hpp"
#include "gui/theme_area.hpp"
#include "view/kept_paths.hpp"
#include "view/main_view_inputs.hpp"
#include "view/result_row_views.hpp"

namespace vornix {

namespace {

// Item keys carry the top bit, so no path can pass for a group header.
constexpr std::uint64_t ITEM_KEY_BIT = 1ULL << 63;

// A row's identity is its find's path: twins (clones installed from one lock file on the same
// day) share every other field, and a row kept for one of them must not go on showing it
// once the other takes its index.
std::uint64_t item_key(const ViewItem& item) {
    return item.path_hash | ITEM_KEY_BIT;
}

// What an item row shows besides its path and flags: its size and idle days, which lie at the
// front of the record beside the checked flag.
std::uint64_t item_looks(const ViewItem& item) {
    const ScanItem& found = item.item;
    const std::uint64_t idle = found.idle_days ? *found.idle_days : ~std::uint64_t{0};
    return mix_hash(found.size, idle);
}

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
        {static_cast<int>(ResultRole::KeptText), "keptText"},
        {static_cast<int>(ResultRole::Size), "size"},
        {static_cast<int>(ResultRole::GroupName), "groupName"},
        {static_cast<int>(ResultRole::NameColour), "nameColour"},
        {static_cast<int>(ResultRole::BarColour), "barColour"},
        {static_cast<int>(ResultRole::CountText), "countText"},
    };
}

void ResultListModel::refresh(const Vornix& view, const Palette& palette) {
    take_palette(palette);
    const std::vector<ListRow>& rows = view.list_rows;
    const KeptPaths kept(view.settings.keep);
    const bool any_kept = !view.settings.keep.empty();
    std::vector<std::uint64_t> keys(rows.size());
    last_row_.reset();
    headers_.clear();
    std::vector<std::uint64_t> signatures(rows.size());

    // In row order, which is item order within each group, so the items are read as they lie
    // in memory; a header is finished when the next one starts.
    std::size_t header_row = 0;
    bool in_group = false;
    std::uint64_t checked = 0;
    std::uint64_t listed = 0;
    const auto finish_header = [&] {
        if (!in_group) return;
        const auto& header = std::get<GroupHeader>(rows[header_row]);
        keys[header_row] = static_cast<std::uint64_t>(header.group);
        GroupHeaderView shown = group_header_view(header, header_row, checked, listed);
        signatures[header_row] =
            mix_hash(mix_hash(header.count, header.bytes),
                     mix_hash(static_cast<std::uint64_t>(shown.check), palette_changes()));
        headers_.emplace_back(header_row, std::move(shown));
    };
    // Keys and flags are read in item order, the order the records lie in memory; the rows
    // then pick them up by index.
    item_keys_.resize(view.items.size());
    item_flags_.resize(view.items.size());
    item_looks_.resize(view.items.size());
    for (std::size_t i = 0; i < view.items.size(); ++i) {
        const ViewItem& item = view.items[i];
        item_keys_[i] = item_key(item);
        item_looks_[i] = item_looks(item);
        item_flags_[i] = static_cast<std::uint8_t>((item.checked ? 1 : 0) |
                                                   (any_kept && kept.covers(item) ? 4 : 0));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (const auto* item_row = std::get_if<ItemRow>(&rows[r])) {
            const std::size_t index = item_row->index;
            const std::uint8_t flags = item_flags_[index] | (view.cursor == index ? 2 : 0);
            keys[r] = item_keys_[index];
            signatures[r] = mix_hash(mix_hash(index, flags), item_looks_[index]);
            ++listed;
            if ((flags & 1) != 0) ++checked;
        } else {
            finish_header();
            header_row = r;
            in_group = true;
            checked = 0;
            listed = 0;
        }
    }
    finish_header();
    update_rows(std::move(keys), std::move(signatures));
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    const Vornix* view = bridge_.view();
    const std::optional<std::size_t> row = current_row(index.row());
    if (view == nullptr || !row || *row >= view->list_rows.size()) return {};
    const ResultRowView& shown = row_view(*view, *row);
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
                return false;
            case ResultRole::KeptText:
            case ResultRole::Project:
            case ResultRole::Name:
            case ResultRole::Idle:
                return QString();
            case ResultRole::Size:
                return qtext(header->size);
            case ResultRole::GroupName:
                return qtext(header->name);
            case ResultRole::NameColour:
                return slot_colour(palette(), header->name_colour);
            case ResultRole::BarColour:
                return slot_colour(palette(), header->bar);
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
        case ResultRole::KeptText:
            return qtext(item.kept_text);
        case ResultRole::Size:
            return qtext(item.size);
        case ResultRole::GroupName:
        case ResultRole::CountText:
            return QString();
        case ResultRole::NameColour:
        case ResultRole::BarColour:
            return QColor();
    }
    return {};
}

const ResultRowView& ResultListModel::row_view(const Vornix& view, std::size_t row) const {
    // A delegate reads its roles one after another; the row is built once for all of them.
    if (last_row_ && last_row_->first == row) return last_row_->second;
    for (const auto& [header_row, header] : headers_) {
        if (header_row == row) {
            last_row_.emplace(row, header);
            return last_row_->second;
        }
    }
    last_row_.emplace(row, result_row_view(result_row_inputs(view), row));
    return last_row_->second;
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
        for (const ListRow& item_row : group_item_rows(view.list_rows, at)) {
            indices.push_back(std::get<ItemRow>(item_row).index);
        }
        const CheckboxState drawn = drawnState == 1   ? CheckboxState::Checked
                                    : drawnState == 2 ? CheckboxState::Partial
                                                      : CheckboxState::Unchecked;
        toggle_group_at(view, indices, drawn);
    });
}

}  // namespace vornix

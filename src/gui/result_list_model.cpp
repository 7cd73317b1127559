#include "gui/result_list_model.hpp"

#include <algorithm>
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

constexpr std::size_t NO_ROW = static_cast<std::size_t>(-1);
// Flips beyond this many, and beyond a quarter of the rows, are cheaper signed in one pass over
// every row than one by one (Ctrl+A over 50,000 rows: about 3.5 ms against 7).
constexpr std::size_t FEW_FLIPS = 256;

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

std::uint64_t ResultListModel::item_signature(std::size_t index,
                                              std::optional<std::size_t> cursor) const {
    const std::uint8_t flags = item_flags_[index] | (cursor == index ? 2 : 0);
    return mix_hash(mix_hash(index, flags), item_looks_[index]);
}

std::uint64_t ResultListModel::header_signature(const GroupHeader& header,
                                                CheckboxState check) const {
    return mix_hash(mix_hash(header.count, header.bytes),
                    mix_hash(static_cast<std::uint64_t>(check), palette_changes()));
}

void ResultListModel::refresh(const Vornix& view, const Palette& palette) {
    take_palette(palette);
    last_row_.reset();
    const std::vector<ListRow>& rows = view.list_rows;
    const std::span<const ViewItem> items = view.items;
    const bool keep_same = view.settings.keep == shown_keep_;
    if (!keep_same) shown_keep_ = view.settings.keep;
    const KeptPaths kept(view.settings.keep);
    const bool any_kept = !view.settings.keep.empty();

    // Per item, in item order (the order the records lie in memory): what it shows besides
    // its flags, read again only for a find new at its place; its flags; which changed.
    bool items_same = items.size() == item_serials_.size();
    item_serials_.resize(items.size());
    item_keys_.resize(items.size());
    item_looks_.resize(items.size());
    item_flags_.resize(items.size());
    std::vector<std::pair<std::size_t, std::uint8_t>> flipped;  // with the flags shown before
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ViewItem& item = items[i];
        const bool same = item_serials_[i] == item.serial;
        if (!same) {
            items_same = false;
            item_serials_[i] = item.serial;
            item_keys_[i] = item_key(item);
            item_looks_[i] = item_looks(item);
        }
        std::uint8_t kept_bit = item_flags_[i] & 4;
        if (!same || !keep_same) kept_bit = any_kept && kept.covers(item) ? 4 : 0;
        const auto flags = static_cast<std::uint8_t>((item.checked ? 1 : 0) | kept_bit);
        if (flags != item_flags_[i]) {
            flipped.emplace_back(i, item_flags_[i]);
            item_flags_[i] = flags;
        }
    }

    const std::uint64_t palette_now = palette_changes();
    const bool few_flips = flipped.size() <= std::max(FEW_FLIPS, rows.size() / 4);
    if (items_same && few_flips && rows == shown_rows_ && palette_now == shown_palette_) {
        refresh_flags(view, flipped);
        return;
    }
    shown_rows_ = rows;
    shown_palette_ = palette_now;
    shown_cursor_ = view.cursor;

    std::vector<std::uint64_t> keys(rows.size());
    std::vector<std::uint64_t> signatures(rows.size());
    headers_.clear();
    row_of_item_.assign(items.size(), NO_ROW);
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
        signatures[header_row] = header_signature(header, shown.check);
        headers_.push_back({header_row, std::move(shown), checked, listed});
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (const auto* item_row = std::get_if<ItemRow>(&rows[r])) {
            const std::size_t index = item_row->index;
            keys[r] = item_keys_[index];
            signatures[r] = item_signature(index, view.cursor);
            row_of_item_[index] = r;
            ++listed;
            if ((item_flags_[index] & 1) != 0) ++checked;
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

void ResultListModel::refresh_flags(
    const Vornix& view, const std::vector<std::pair<std::size_t, std::uint8_t>>& flipped) {
    // The same rows over the same items: only checks, kept marks and the cursor can differ,
    // so only the rows of those items and the headers above them are signed again.
    std::vector<std::pair<std::size_t, std::uint64_t>> changes;
    const auto header_of = [&](std::size_t row) {
        const auto after = std::upper_bound(
            headers_.begin(), headers_.end(), row,
            [](std::size_t r, const ShownHeader& header) { return r < header.row; });
        return after == headers_.begin() ? headers_.end() : after - 1;
    };
    std::vector<bool> header_touched(headers_.size(), false);
    const auto touch_item = [&](std::size_t index, bool count_check) {
        if (index >= row_of_item_.size() || row_of_item_[index] == NO_ROW) return;
        const std::size_t row = row_of_item_[index];
        changes.emplace_back(row, item_signature(index, view.cursor));
        if (!count_check) return;
        const auto header = header_of(row);
        if (header == headers_.end()) return;
        header->checked = (item_flags_[index] & 1) != 0 ? header->checked + 1 : header->checked - 1;
        header_touched[static_cast<std::size_t>(header - headers_.begin())] = true;
    };
    for (const auto& [index, before] : flipped) {
        // A kept mark alone leaves the header's count as it was.
        touch_item(index, ((item_flags_[index] ^ before) & 1) != 0);
    }
    if (view.cursor != shown_cursor_) {
        if (shown_cursor_) touch_item(*shown_cursor_, false);
        if (view.cursor) touch_item(*view.cursor, false);
        shown_cursor_ = view.cursor;
    }
    for (std::size_t h = 0; h < headers_.size(); ++h) {
        if (!header_touched[h]) continue;
        ShownHeader& header = headers_[h];
        const auto& group = std::get<GroupHeader>(view.list_rows[header.row]);
        header.view = group_header_view(group, header.row, header.checked, header.listed);
        changes.emplace_back(header.row, header_signature(group, header.view.check));
    }
    change_signatures(changes);
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    const Vornix* view = bridge_.view();
    // In the middle of an update the model's row numbers differ from the frame's. A row about to
    // be removed has no counterpart and yields an empty QVariant.
    const std::optional<std::size_t> row = current_row(index.row());
    if (view == nullptr || !row || *row >= view->list_rows.size()) return {};
    // The reference points into last_row_ and holds only until another row is read or refresh
    // runs, so values are copied out within this call.
    const ResultRowView& shown = row_view(*view, *row);
    const auto as_role = static_cast<ResultRole>(role);
    if (const auto* header = std::get_if<GroupHeaderView>(&shown)) {
        switch (as_role) {
            case ResultRole::IsHeader:
                return true;
            case ResultRole::ItemIndex:
                // clickRow and toggleRow ignore negative indices, so a header passed to them has
                // no effect.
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
        // Reached for roles outside ResultRole, such as Qt::DisplayRole, which views may also ask
        // for.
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
            // Item rows expose no palette colour, which is why their signatures leave out
            // palette_changes().
            return QColor();
    }
    return {};
}

const ResultRowView& ResultListModel::row_view(const Vornix& view, std::size_t row) const {
    // A delegate reads its roles one after another; the row is built once for all of them.
    if (last_row_ && last_row_->first == row) return last_row_->second;
    for (const ShownHeader& header : headers_) {
        if (header.row == row) {
            last_row_.emplace(row, header.view);
            return last_row_->second;
        }
    }
    last_row_.emplace(row, result_row_view(result_row_inputs(view), row));
    return last_row_->second;
}

void ResultListModel::clickRow(int itemIndex, int clicks) {
    // Tested before the cast, which would turn -1 into a huge index.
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
        // The row number dates from when the delegate was drawn. If the list has since become
        // shorter or has an item at that place, the click is dropped.
        if (at >= view.list_rows.size() ||
            !std::holds_alternative<GroupHeader>(view.list_rows[at])) {
            return;
        }
        // The indices are copied out first, so toggle_group_at doesn't depend on the row list of
        // the view it is given to change.
        std::vector<std::size_t> indices;
        for (const ListRow& item_row : group_item_rows(view.list_rows, at)) {
            indices.push_back(std::get<ItemRow>(item_row).index);
        }
        // Reverses the numbers of the CheckState role: 1 is checked, 2 partly, and anything else
        // counts as unchecked. The handler gets the state the user saw, not one recomputed from
        // the current items.
        const CheckboxState drawn = drawnState == 1   ? CheckboxState::Checked
                                    : drawnState == 2 ? CheckboxState::Partial
                                                      : CheckboxState::Unchecked;
        toggle_group_at(view, indices, drawn);
    });
}

}  // namespace vornix

#pragma once
// The result list "lines": one row per ListRow of the last frame, group headers and items.
// Rows are keyed by group or by what identifies an item, so polls, clears and filters reach the
// view as precise inserts, removes and data changes. Only the rows the view asks for are read.
// Owned by the bridge; main thread only.

#include <QtQml/qqmlregistration.h>

#include "app/main_view.hpp"
#include "gui/precise_list_model.hpp"
#include "view/result_row_views.hpp"

namespace vornix {

class Bridge;

enum class ResultRole : int {
    IsHeader = Qt::UserRole + 1,
    ItemIndex,   // item rows: the index into the items as drawn
    CheckState,  // 0 unchecked, 1 checked, 2 partly (headers)
    IsCursor,
    Project,
    Name,
    Idle,
    KeptText,  // "· kept" on a kept item row, else empty
    Size,
    GroupName,   // headers: upper-case display name
    NameColour,  // headers: the name's colour
    BarColour,   // headers: the bar's fill
    CountText,   // headers: "1 item" / "{} items"
};

class ResultListModel : public PreciseListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")

  public:
    explicit ResultListModel(Bridge* bridge);

    void refresh(const Vornix& view, const Palette& palette);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Clicks, by what the row drew.
    Q_INVOKABLE void clickRow(int itemIndex, int clicks);
    Q_INVOKABLE void toggleRow(int itemIndex);
    Q_INVOKABLE void toggleGroup(int row, int drawnState);

  private:
    struct ShownHeader {
        std::size_t row;
        GroupHeaderView view;
        std::uint64_t checked;  // listed items of the group that are checked
        std::uint64_t listed;
    };

    const ResultRowView& row_view(const Vornix& view, std::size_t row) const;
    std::uint64_t item_signature(std::size_t index, std::optional<std::size_t> cursor) const;
    std::uint64_t header_signature(const GroupHeader& header, CheckboxState check) const;
    // The update when the rows and the finds are those shown: the rows of the items whose
    // flags changed (given with their flags before) and of the old and new cursor item.
    void refresh_flags(const Vornix& view,
                       const std::vector<std::pair<std::size_t, std::uint8_t>>& flipped);

    Bridge& bridge_;
    // The frame's group headers in row order (their checkboxes count whole groups), and the
    // row read last.
    std::vector<ShownHeader> headers_;
    mutable std::optional<std::pair<std::size_t, ResultRowView>> last_row_;
    // Per item, reused from frame to frame: which find it is, its row key, its checked (1) and
    // kept (4) bits, a hash of the rest of what its row shows, and its row.
    std::vector<std::uint64_t> item_serials_;
    std::vector<std::uint64_t> item_keys_;
    std::vector<std::uint8_t> item_flags_;
    std::vector<std::uint64_t> item_looks_;
    std::vector<std::size_t> row_of_item_;
    // What the rows were last made from.
    std::vector<ListRow> shown_rows_;
    std::vector<Path> shown_keep_;
    std::optional<std::size_t> shown_cursor_;
    std::uint64_t shown_palette_ = 0;
};

}  // namespace vornix

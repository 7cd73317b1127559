#pragma once
// The filter editor's suggestion list "sugs": one row per FilterSuggestion of the last frame,
// kept by place, updated by precise inserts, removes and data changes. Owned by the bridge;
// main thread only.

#include <QtQml/qqmlregistration.h>

#include "app/main_view.hpp"
#include "gui/precise_list_model.hpp"
#include "view/filter_editor_view.hpp"

namespace vornix {

class Bridge;

enum class SuggestionRole : int {
    Criteria = Qt::UserRole + 1,
    KindName,
    Highlighted,
    CurrentText,  // "current" on the edited chip's own value, else empty
    EnterBadge,   // the enter key's badge on the highlighted row, else empty
    CountText,
    SizeText,
    ValueBorder,  // the value block's border colour
};

class SuggestionListModel : public PreciseListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")

  public:
    explicit SuggestionListModel(Bridge* bridge);

    void refresh(const Vornix& view, const Palette& palette);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  private:
    const SuggestionRowView& row_view(const Vornix& view, std::size_t row) const;

    Bridge& bridge_;
    mutable std::optional<std::pair<std::size_t, SuggestionRowView>> last_row_;
    std::uint64_t lists_taken_ = 0;  // the frame memo's count of suggestion lists last taken
};

}  // namespace vornix

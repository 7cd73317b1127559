#pragma once
// A line of key hints as QML reads it: one row per part, with its kind (0 text, 1 key badge,
// 2 the "·" separator) and text. Parts are kept by place, so a line that changes (the
// editor's hints while a chip is edited and while one is added) updates the parts on screen
// instead of making them again. Owned by its area; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <span>
#include <vector>

#include "gui/precise_list_model.hpp"
#include "view/widget_looks.hpp"

namespace vornix {

enum class HintRole : int {
    Kind = Qt::UserRole + 1,
    Text,
};

class HintListModel : public PreciseListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its area")

  public:
    using PreciseListModel::PreciseListModel;

    void show(std::span<const HintPart> parts);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  private:
    std::vector<HintPart> parts_;
};

QVariantList key_list(std::span<const std::string> keys);

}  // namespace vornix

#pragma once
// The search field's chips: one row per active filter chip, keyed by the chip it shows, so
// that a change to one chip (its edit starting or ending, the typed text replacing its value)
// reaches QML as that row's data change and adding or removing a chip as one insert or
// remove; the other chips keep their delegates. Owned by the bridge; main thread only.

#include <QtQml/qqmlregistration.h>

#include "app/main_view.hpp"
#include "gui/precise_list_model.hpp"

namespace vornix {

class Bridge;

enum class ChipRole : int {
    // What one chip shows: value, kind, typed, selected, removeMark and border.
    Look = Qt::UserRole + 1,
};

class ChipListModel : public PreciseListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")

  public:
    explicit ChipListModel(Bridge* bridge);

    void refresh(const Vornix& view, const Palette& palette);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  private:
    Bridge& bridge_;
};

}  // namespace vornix

/*
 * Gives the base model two hashes per chip, a key for which chip the row is and a signature for
 * how it looks, and leaves the row updates to `update_rows`. No drawn values are stored: `data`
 * builds them from the current view when QML asks. Both methods use `filter_chip_view`, so the
 * signature follows the same look that is delivered.
 */
#include "gui/chip_list_model.hpp"

#include <QVariantMap>
#include <map>

#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "gui/row_hash.hpp"
#include "gui/theme_area.hpp"
#include "view/filter_chip.hpp"
#include "view/header_bar_view.hpp"

namespace vornix {

ChipListModel::ChipListModel(Bridge* bridge) : PreciseListModel(bridge), bridge_(*bridge) {}

QHash<int, QByteArray> ChipListModel::roleNames() const {
    return {{static_cast<int>(ChipRole::Look), "look"}};
}

void ChipListModel::refresh(const Vornix& view, const Palette& palette) {
    take_palette(palette);
    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> signatures;
    keys.reserve(view.chips.size());
    signatures.reserve(view.chips.size());
    // Equal chips may stand side by side; each one's key counts the equal ones before it.
    std::map<std::uint64_t, std::uint64_t> seen;
    for (std::size_t i = 0; i < view.chips.size(); ++i) {
        const FilterChip& chip = view.chips[i];
        const std::uint64_t identity = chip_hash(chip);
        // Two equal chips with identity h get the keys mix(h, 0) and mix(h, 1); without the count
        // they would share one key.
        keys.push_back(mix_hash(identity, seen[identity]++));
        const ChipView shown = filter_chip_view(view.chips, view.editing_chip, view.query, i);
        std::uint64_t signature = text_hash(shown.value);
        // The two flags take separate bits, so typed alone gives 1, selected alone 2 and both 3.
        signature =
            mix_hash(signature, (shown.shows_typed ? 1 : 0) | (shown.value_selected ? 2 : 0));
        signature = mix_hash(signature, static_cast<std::uint64_t>(shown.border));
        // The border is hashed as a palette slot, not a colour, so a theme change must alter the
        // signature by itself or the row would keep its old colour.
        signature = mix_hash(signature, palette_changes());
        signatures.push_back(signature);
    }
    update_rows(std::move(keys), std::move(signatures));
}

QVariant ChipListModel::data(const QModelIndex& index, int role) const {
    const Vornix* view = bridge_.view();
    // The view can change between a refresh and this call, so the row is checked against the
    // present chips as well.
    const std::optional<std::size_t> row = current_row(index.row());
    if (view == nullptr || !row || *row >= view->chips.size() ||
        static_cast<ChipRole>(role) != ChipRole::Look) {
        return {};
    }
    const ChipView chip = filter_chip_view(view->chips, view->editing_chip, view->query, *row);
    return QVariantMap{{QStringLiteral("value"), qtext(chip.value)},
                       {QStringLiteral("kind"), qtext(chip.kind_name)},
                       {QStringLiteral("typed"), chip.shows_typed},
                       {QStringLiteral("selected"), chip.value_selected},
                       {QStringLiteral("removeMark"), qtext(chip.remove_mark)},
                       {QStringLiteral("border"), slot_colour(palette(), chip.border)}};
}

}  // namespace vornix

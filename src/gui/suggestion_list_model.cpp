#include "gui/suggestion_list_model.hpp"

#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"
#include "gui/row_hash.hpp"
#include "gui/theme_area.hpp"
#include "view/filter_chip.hpp"
#include "view/filter_editor_view.hpp"

namespace vornix {

namespace {

// The index of the edited chip is checked against the chip list before use, so an index past the
// end simply makes no suggestion current.
bool is_current(const Vornix& view, const FilterSuggestion& suggestion) {
    return view.editing_chip && *view.editing_chip < view.chips.size() &&
           filter_chips_equal(view.chips[*view.editing_chip], suggestion.chip);
}

}  // namespace

SuggestionListModel::SuggestionListModel(Bridge* bridge)
    : PreciseListModel(bridge), bridge_(*bridge) {}

QHash<int, QByteArray> SuggestionListModel::roleNames() const {
    return {
        {static_cast<int>(SuggestionRole::Criteria), "criteria"},
        {static_cast<int>(SuggestionRole::KindName), "kindName"},
        {static_cast<int>(SuggestionRole::Highlighted), "highlighted"},
        {static_cast<int>(SuggestionRole::CurrentText), "currentText"},
        {static_cast<int>(SuggestionRole::EnterBadge), "enterBadge"},
        {static_cast<int>(SuggestionRole::CountText), "countText"},
        {static_cast<int>(SuggestionRole::SizeText), "sizeText"},
        {static_cast<int>(SuggestionRole::ValueBorder), "valueBorder"},
    };
}

void SuggestionListModel::refresh(const Vornix& view, const Palette& palette) {
    take_palette(palette);
    last_row_.reset();
    // Outside search mode the list is not drawn; it takes only a new list (the one the editor
    // opens with, made as a settled list is shown), so that its rows are made before it opens.
    const std::uint64_t lists = view.frame_memo.suggestion_lists();
    if (!view.search_mode && lists == lists_taken_) return;
    lists_taken_ = lists;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> signatures;
    keys.reserve(view.suggestions.size());
    signatures.reserve(view.suggestions.size());
    for (std::size_t i = 0; i < view.suggestions.size(); ++i) {
        const FilterSuggestion& suggestion = view.suggestions[i];
        // Rows are kept by place: a list offered for other text or another chip takes over the
        // delegates on screen as data changes, rather than removing them and making new ones.
        keys.push_back(i);
        std::uint64_t signature = mix_hash(chip_hash(suggestion.chip), suggestion.count);
        signature = mix_hash(signature, suggestion.bytes);
        signature = mix_hash(signature, (view.highlighted_suggestion == i ? 1 : 0) |
                                            (is_current(view, suggestion) ? 2 : 0));
        signature = mix_hash(signature, palette_changes());
        signatures.push_back(signature);
    }
    update_rows(std::move(keys), std::move(signatures));
}

QVariant SuggestionListModel::data(const QModelIndex& index, int role) const {
    const Vornix* view = bridge_.view();
    const std::optional<std::size_t> row = current_row(index.row());
    if (view == nullptr || !row || *row >= view->suggestions.size()) return {};
    const SuggestionRowView& shown = row_view(*view, *row);
    switch (static_cast<SuggestionRole>(role)) {
        case SuggestionRole::Criteria:
            return qtext(shown.value);
        case SuggestionRole::KindName:
            return qtext(shown.kind_name);
        case SuggestionRole::Highlighted:
            return shown.highlighted;
        case SuggestionRole::CurrentText:
            return qtext(shown.current_text);
        case SuggestionRole::EnterBadge:
            return qtext(shown.enter_badge);
        case SuggestionRole::CountText:
            return qtext(shown.count_text);
        case SuggestionRole::SizeText:
            return qtext(shown.size_text);
        case SuggestionRole::ValueBorder:
            return slot_colour(palette(), shown.value_border);
    }
    return {};
}

// The returned reference points into the one-entry cache; it is valid until another row is asked
// for or refresh clears it.
const SuggestionRowView& SuggestionListModel::row_view(const Vornix& view, std::size_t row) const {
    // A delegate reads its roles one after another; the row is built once for all of them.
    if (last_row_ && last_row_->first == row) return last_row_->second;
    last_row_.emplace(row, suggestion_row_view(view.suggestions, view.highlighted_suggestion,
                                               view.chips, view.editing_chip, row));
    return last_row_->second;
}

}  // namespace vornix

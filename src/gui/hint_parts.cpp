/*
 * Turns a line of hint parts into list rows: `show` stores the parts and gives the base model a
 * key and a signature per row, the base announces the differences, and views then read the rows
 * through `data`.
 */
#include "gui/hint_parts.hpp"

#include <algorithm>

#include "gui/qt_text.hpp"
#include "gui/row_hash.hpp"

namespace vornix {

namespace {

int kind_number(HintPart::Kind kind) {
    switch (kind) {
        case HintPart::Kind::Text:
            return 0;
        case HintPart::Kind::Badge:
            return 1;
        case HintPart::Kind::Separator:
            return 2;
    }
    return 0;
}

}  // namespace

void HintListModel::show(std::span<const HintPart> parts) {
    // Areas show their line every frame; it seldom changes.
    if (std::ranges::equal(parts, parts_)) return;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> signatures;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The key is the position: going from 3 parts to 5 keeps rows 0 to 2 and inserts 3 and 4.
        keys.push_back(i);
        signatures.push_back(mix_hash(text_hash(parts[i].text),
                                      static_cast<std::uint64_t>(kind_number(parts[i].kind))));
    }
    // Stored first, because `update_rows` emits signals during which views may call `data`, and
    // its row numbers then refer to the new parts.
    parts_.assign(parts.begin(), parts.end());
    update_rows(std::move(keys), std::move(signatures));
}

QHash<int, QByteArray> HintListModel::roleNames() const {
    return {{static_cast<int>(HintRole::Kind), "kind"}, {static_cast<int>(HintRole::Text), "text"}};
}

QVariant HintListModel::data(const QModelIndex& index, int role) const {
    const std::optional<std::size_t> row = current_row(index.row());
    // A row about to be removed has no new row and reads as an empty value.
    if (!row || *row >= parts_.size()) return {};
    switch (static_cast<HintRole>(role)) {
        case HintRole::Kind:
            return kind_number(parts_[*row].kind);
        case HintRole::Text:
            return qtext(parts_[*row].text);
    }
    return {};
}

QVariantList key_list(std::span<const std::string> keys) {
    QVariantList list;
    for (const std::string& key : keys) list.push_back(qtext(key));
    return list;
}

}  // namespace vornix

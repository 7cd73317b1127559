#include "gui/precise_list_model.hpp"

#include <algorithm>

namespace vornix {

namespace {

constexpr std::size_t NO_ROW = static_cast<std::size_t>(-1);
// Beyond this many changed runs one change over their whole span is cheaper for the view.
constexpr std::size_t MAX_CHANGE_RUNS = 64;
// Beyond this many stretches of kept rows, those off screen are merged (limit_changes).
constexpr std::size_t FEW_CHANGE_RUNS = 8;
// Rows beyond each end of the visible ones that an update never moves.
constexpr std::size_t VISIBLE_MARGIN = 8;

int clamp_rows(std::size_t rows) {
    return static_cast<int>(std::min<std::size_t>(rows, static_cast<std::size_t>(INT32_MAX)));
}

// Where each key stands in a list: open addressing over keys that are already well mixed,
// built once per update. The first of equal keys wins.
class KeyTable {
  public:
    explicit KeyTable(const std::vector<std::uint64_t>& keys) : keys_(keys) {
        std::size_t size = 16;
        while (size < keys.size() * 2) size *= 2;
        mask_ = size - 1;
        slots_.assign(size, NO_ROW);
        for (std::size_t j = 0; j < keys.size(); ++j) {
            std::size_t at = spread(keys[j]) & mask_;
            while (slots_[at] != NO_ROW && keys_[slots_[at]] != keys[j]) at = (at + 1) & mask_;
            if (slots_[at] == NO_ROW) slots_[at] = j;
        }
    }

    std::size_t find(std::uint64_t key) const {
        for (std::size_t at = spread(key) & mask_;; at = (at + 1) & mask_) {
            if (slots_[at] == NO_ROW || keys_[slots_[at]] == key) return slots_[at];
        }
    }

  private:
    static std::size_t spread(std::uint64_t key) {
        return static_cast<std::size_t>((key ^ (key >> 29)) * 0x9e3779b97f4a7c15ULL >> 16);
    }

    const std::vector<std::uint64_t>& keys_;
    std::vector<std::size_t> slots_;
    std::size_t mask_ = 0;
};

// The usual update (finds merged in, items cleared, a filter narrowed or widened) leaves the
// rows in order with gaps: walking both lists, a mismatch is settled by the nearer of the old
// row ahead in the new list (rows inserted) or the new row ahead in the old list (rows
// removed), looking ahead in both at once, so that finding a gap costs about its length. Where
// neither turns up within MAX_LOOKAHEAD rows, where each stands is looked up in tables made on
// first need. An old row that is nowhere in the new list, facing a new row that is nowhere in
// the old one, is kept as that new row. Fills `candidate` (per old row, its new row) for the
// old rows kept, listed in `kept`; they rise in both lists.
void match_in_order(const std::vector<std::uint64_t>& old_keys,
                    const std::vector<std::uint64_t>& new_keys, std::vector<std::size_t>& candidate,
                    std::vector<std::size_t>& kept) {
    constexpr std::size_t MAX_LOOKAHEAD = 1024;
    std::optional<KeyTable> old_rows;
    std::optional<KeyTable> new_rows;
    kept.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < old_keys.size() && j < new_keys.size()) {
        if (old_keys[i] == new_keys[j]) {
            candidate[i] = j;
            kept.push_back(i);
            ++i;
            ++j;
            continue;
        }
        std::size_t inserted = 0;  // how far ahead the old row stands in the new list
        std::size_t removed = 0;   // how far ahead the new row stands in the old list
        bool looked_to_the_ends = false;
        // Once the tables are made, a look ahead that found nothing before would only be
        // slower than they are.
        for (std::size_t d = 1; !new_rows && d <= MAX_LOOKAHEAD; ++d) {
            const bool in_new = j + d < new_keys.size();
            const bool in_old = i + d < old_keys.size();
            if (!in_new && !in_old) {
                looked_to_the_ends = true;
                break;
            }
            if (in_old && old_keys[i + d] == new_keys[j]) removed = d;
            if (in_new && new_keys[j + d] == old_keys[i]) inserted = d;
            if (removed != 0 || inserted != 0) break;
        }
        if (inserted == 0 && removed == 0 && !looked_to_the_ends) {
            if (!new_rows) new_rows.emplace(new_keys);
            if (!old_rows) old_rows.emplace(old_keys);
            const std::size_t in_new = new_rows->find(old_keys[i]);
            const std::size_t in_old = old_rows->find(new_keys[j]);
            if (in_new != NO_ROW && in_new > j) inserted = in_new - j;
            if (in_old != NO_ROW && in_old > i) removed = in_old - i;
        }
        if (inserted == 0 && removed == 0) {
            // Neither comes again: the new row takes the old one's place, so the view updates
            // the delegate there instead of releasing it and making another.
            candidate[i] = j;
            kept.push_back(i);
            ++i;
            ++j;
            continue;
        }
        if (removed != 0 && (inserted == 0 || removed <= inserted)) {
            i += removed;
        } else {
            j += inserted;
        }
    }
}

}  // namespace

void PreciseListModel::take_palette(const Palette& palette) {
    if (palette == palette_) return;
    palette_ = palette;
    ++palette_changes_;
}

void PreciseListModel::setVisibleRows(int first, int last) {
    visible_first_ = std::max(first, 0);
    visible_last_ = std::max(last, visible_first_);
}

void PreciseListModel::limit_changes(std::vector<std::size_t>& kept,
                                     const std::vector<std::size_t>& candidate) const {
    // Views merge each change into their pending ones at a cost that grows with their number,
    // and each change above the rows on screen moves them and renumbers their delegates, so
    // thousands of scattered changes (a poll merging finds, a chip removed in a scrolled list)
    // cost more than the list is worth. Past FEW_CHANGE_RUNS, every stretch of kept rows off
    // screen is removed and inserted again with its neighbours instead: what lies above the
    // screen becomes one remove and one insert, and what lies below likewise, while the rows
    // on screen keep their place.
    struct Stretch {
        std::size_t begin;  // into `kept`
        std::size_t end;
    };
    std::vector<Stretch> stretches;
    for (std::size_t k = 0; k < kept.size();) {
        std::size_t end = k + 1;
        while (end < kept.size() && kept[end] == kept[end - 1] + 1 &&
               candidate[kept[end]] == candidate[kept[end - 1]] + 1) {
            ++end;
        }
        stretches.push_back({k, end});
        k = end;
    }
    if (stretches.size() <= FEW_CHANGE_RUNS) return;
    const auto first = static_cast<std::size_t>(visible_first_);
    const std::size_t low = first > VISIBLE_MARGIN ? first - VISIBLE_MARGIN : 0;
    const std::size_t high = static_cast<std::size_t>(visible_last_) + VISIBLE_MARGIN;
    std::vector<std::size_t> remaining;
    for (const Stretch& stretch : stretches) {
        if (kept[stretch.begin] > high || kept[stretch.end - 1] < low) continue;
        remaining.insert(remaining.end(), kept.begin() + static_cast<std::ptrdiff_t>(stretch.begin),
                         kept.begin() + static_cast<std::ptrdiff_t>(stretch.end));
    }
    kept = std::move(remaining);
}

int PreciseListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    switch (phase_) {
        case Phase::Idle:
            return clamp_rows(keys_.size());
        case Phase::Removing:
            return clamp_rows(boundary_ + survivors_.size());
        case Phase::Inserting:
            return clamp_rows(boundary_ + survivors_.size() - survivors_before_);
    }
    return 0;
}

std::optional<std::size_t> PreciseListModel::current_row(int model_row) const {
    if (model_row < 0) return std::nullopt;
    const auto row = static_cast<std::size_t>(model_row);
    switch (phase_) {
        case Phase::Idle:
            if (row < keys_.size()) return row;
            return std::nullopt;
        case Phase::Removing: {
            if (row < boundary_) {
                const std::size_t target = old_to_new_[row];
                if (target == NO_ROW) return std::nullopt;
                return target;
            }
            // The survivors past the boundary, in order, are the last ones found.
            const std::size_t from_end = row - boundary_;
            if (from_end >= survivors_.size()) return std::nullopt;
            return survivors_[survivors_.size() - 1 - from_end];
        }
        case Phase::Inserting: {
            if (row < boundary_) return row;
            const std::size_t at = survivors_before_ + (row - boundary_);
            if (at >= survivors_.size()) return std::nullopt;
            return survivors_[at];
        }
    }
    return std::nullopt;
}

void PreciseListModel::update_rows(std::vector<std::uint64_t> keys,
                                   std::vector<std::uint64_t> signatures) {
    if (keys == keys_) {
        std::vector<bool> changed(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) changed[i] = signatures[i] != signatures_[i];
        signatures_ = std::move(signatures);
        send_data_changes(changed);
        return;
    }

    // The old rows that keep their place are those the walk in order matched; everything else
    // is removed or inserted. So a find merged in is one insert, and a row that moved is one
    // remove and one insert, whatever its distance.
    std::vector<std::size_t> candidate(keys_.size(), NO_ROW);
    std::vector<std::size_t> kept;
    match_in_order(keys_, keys, candidate, kept);
    limit_changes(kept, candidate);
    // old_to_new_ is read by current_row while the removes run.
    old_to_new_.assign(keys_.size(), NO_ROW);
    std::vector<std::size_t> new_to_old(keys.size(), NO_ROW);
    for (const std::size_t i : kept) {
        old_to_new_[i] = candidate[i];
        new_to_old[candidate[i]] = i;
    }

    // Removes, from the last old row to the first.
    phase_ = Phase::Removing;
    survivors_.clear();
    survivors_.reserve(keys_.size());
    boundary_ = keys_.size();
    std::size_t end = keys_.size();
    while (end > 0) {
        if (old_to_new_[end - 1] != NO_ROW) {
            survivors_.push_back(old_to_new_[end - 1]);
            --end;
            boundary_ = end;
            continue;
        }
        std::size_t begin = end;
        while (begin > 0 && old_to_new_[begin - 1] == NO_ROW) --begin;
        beginRemoveRows({}, static_cast<int>(begin), static_cast<int>(end - 1));
        boundary_ = begin;
        endRemoveRows();
        end = begin;
    }
    std::reverse(survivors_.begin(), survivors_.end());
    old_to_new_.clear();

    // Inserts, from the first new row to the last.
    phase_ = Phase::Inserting;
    boundary_ = 0;
    survivors_before_ = 0;
    std::size_t at = 0;
    while (at < keys.size()) {
        if (new_to_old[at] != NO_ROW) {
            ++at;
            ++survivors_before_;
            boundary_ = at;
            continue;
        }
        std::size_t stop = at;
        while (stop < keys.size() && new_to_old[stop] == NO_ROW) ++stop;
        beginInsertRows({}, static_cast<int>(at), static_cast<int>(stop - 1));
        boundary_ = stop;
        endInsertRows();
        at = stop;
    }
    phase_ = Phase::Idle;
    survivors_.clear();

    std::vector<bool> changed(keys.size(), false);
    for (std::size_t j = 0; j < keys.size(); ++j) {
        const std::size_t i = new_to_old[j];
        if (i != NO_ROW) changed[j] = keys_[i] != keys[j] || signatures_[i] != signatures[j];
    }
    keys_ = std::move(keys);
    signatures_ = std::move(signatures);
    send_data_changes(changed);
}

void PreciseListModel::change_signatures(
    const std::vector<std::pair<std::size_t, std::uint64_t>>& changes) {
    if (changes.empty()) return;
    std::vector<std::size_t> rows;
    for (const auto& [row, signature] : changes) {
        if (row >= signatures_.size() || signatures_[row] == signature) continue;
        signatures_[row] = signature;
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t last = i;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) ++last;
        runs.emplace_back(rows[i], rows[last]);
        i = last + 1;
    }
    send_change_runs(runs);
}

void PreciseListModel::send_data_changes(const std::vector<bool>& changed) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < changed.size();) {
        if (!changed[i]) {
            ++i;
            continue;
        }
        std::size_t last = i;
        while (last + 1 < changed.size() && changed[last + 1]) ++last;
        runs.emplace_back(i, last);
        i = last + 1;
    }
    send_change_runs(runs);
}

void PreciseListModel::send_change_runs(
    const std::vector<std::pair<std::size_t, std::size_t>>& runs) {
    if (runs.empty()) return;
    if (runs.size() > MAX_CHANGE_RUNS) {
        Q_EMIT dataChanged(index(static_cast<int>(runs.front().first)),
                           index(static_cast<int>(runs.back().second)));
        return;
    }
    for (const auto& [first, last] : runs) {
        Q_EMIT dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)));
    }
}

}  // namespace vornix

#include "gui/precise_list_model.hpp"

#include <algorithm>
#include <unordered_map>

namespace vornix {

namespace {

constexpr std::size_t NO_ROW = static_cast<std::size_t>(-1);
// Beyond this many changed runs one change over their whole span is cheaper for the view.
constexpr std::size_t MAX_CHANGE_RUNS = 64;

int clamp_rows(std::size_t rows) {
    return static_cast<int>(std::min<std::size_t>(rows, static_cast<std::size_t>(INT32_MAX)));
}

// The positions of the longest strictly rising run of the values that are not NO_ROW, by
// patience sorting: O(n log n).
std::vector<std::size_t> longest_rising(const std::vector<std::size_t>& values) {
    std::vector<std::size_t> tails;  // position of the smallest tail of each run length
    std::vector<std::size_t> previous(values.size(), NO_ROW);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == NO_ROW) continue;
        const auto at = std::lower_bound(
            tails.begin(), tails.end(), values[i],
            [&](std::size_t pos, std::size_t value) { return values[pos] < value; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<std::size_t> run(tails.size());
    std::size_t at = tails.empty() ? NO_ROW : tails.back();
    for (std::size_t k = run.size(); k-- > 0;) {
        run[k] = at;
        at = previous[at];
    }
    return run;
}

}  // namespace

int PreciseListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    switch (phase_) {
        case Phase::Idle:
            return clamp_rows(keys_.size());
        case Phase::Removing:
            return clamp_rows(boundary_ + survivors_reversed_size_);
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
            if (from_end >= survivors_reversed_size_) return std::nullopt;
            return survivors_[survivors_reversed_size_ - 1 - from_end];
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

    // The old rows that keep their place are the longest run of them whose new rows rise;
    // everything else is removed or inserted. So a find merged in is one insert, and a row
    // that moved is one remove and one insert, whatever its distance.
    std::unordered_map<std::uint64_t, std::size_t> new_rows;
    new_rows.reserve(keys.size());
    for (std::size_t j = 0; j < keys.size(); ++j) new_rows.emplace(keys[j], j);
    std::vector<std::size_t> candidate(keys_.size(), NO_ROW);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const auto found = new_rows.find(keys_[i]);
        if (found != new_rows.end()) candidate[i] = found->second;
    }
    const std::vector<std::size_t> kept = longest_rising(candidate);
    std::vector<std::size_t> old_to_new(keys_.size(), NO_ROW);
    std::vector<std::size_t> new_to_old(keys.size(), NO_ROW);
    for (const std::size_t i : kept) {
        old_to_new[i] = candidate[i];
        new_to_old[candidate[i]] = i;
    }

    // Removes, from the last old row to the first.
    phase_ = Phase::Removing;
    old_to_new_ = old_to_new;
    survivors_.clear();
    survivors_.reserve(keys_.size());
    survivors_reversed_size_ = 0;
    boundary_ = keys_.size();
    std::size_t end = keys_.size();
    while (end > 0) {
        if (old_to_new[end - 1] != NO_ROW) {
            survivors_.push_back(old_to_new[end - 1]);
            ++survivors_reversed_size_;
            --end;
            boundary_ = end;
            continue;
        }
        std::size_t begin = end;
        while (begin > 0 && old_to_new[begin - 1] == NO_ROW) --begin;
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
        if (new_to_old[j] != NO_ROW) changed[j] = signatures_[new_to_old[j]] != signatures[j];
    }
    keys_ = std::move(keys);
    signatures_ = std::move(signatures);
    send_data_changes(changed);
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

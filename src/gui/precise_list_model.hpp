#pragma once
// A list model that turns one list of rows into the next with precise inserts, removes and
// data changes, never a reset, so that a view keeps its scroll position and the delegates on
// screen survive an update. The changes are the fewest while they are few; past a bound, the
// rows off screen are removed and inserted again in one block above and one below the rows on
// screen instead. Rows are told apart by a key (their identity) and a signature (what they
// show); a row replaced by one that was nowhere before is a data change of its place. Main
// thread only.

#include <QAbstractListModel>
#include <cstdint>
#include <optional>
#include <vector>

#include "view/palette.hpp"

namespace vornix {

class PreciseListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;

    // The rows on screen, which an update never removes to insert again.
    Q_INVOKABLE void setVisibleRows(int first, int last);

  protected:
    // Makes `keys` (with their `signatures`, one each) the rows of the model.
    void update_rows(std::vector<std::uint64_t> keys, std::vector<std::uint64_t> signatures);

    // Gives rows of the model, by row, new signatures (rows given more than once take the
    // last), telling the view of those that changed; the keys stay as they are.
    void change_signatures(const std::vector<std::pair<std::size_t, std::uint64_t>>& changes);

    // The row of the newest list that a row of the model stands for, or none for a row that
    // an update under way is about to remove. Always the identity between updates.
    std::optional<std::size_t> current_row(int model_row) const;

    // Takes the frame's palette. Rows that draw colours put palette_changes() in their
    // signatures, so a new palette reaches them as data changes.
    void take_palette(const Palette& palette);
    const Palette& palette() const { return palette_; }
    std::uint64_t palette_changes() const { return palette_changes_; }

  private:
    enum class Phase { Idle, Removing, Inserting };

    void send_data_changes(const std::vector<bool>& changed);
    // Runs of changed rows, first and last, in row order.
    void send_change_runs(const std::vector<std::pair<std::size_t, std::size_t>>& runs);
    // Bounds the number of separate changes, see the definition.
    void limit_changes(std::vector<std::size_t>& kept,
                       const std::vector<std::size_t>& candidate) const;

    Palette palette_{};
    std::uint64_t palette_changes_ = 0;
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint64_t> signatures_;
    int visible_first_ = 0;
    int visible_last_ = 0;

    // While an update runs: removing walks the old rows from the end, inserting the new rows
    // from the start.
    Phase phase_ = Phase::Idle;
    std::size_t boundary_ = 0;             // old rows below it untouched / new rows below it done
    std::vector<std::size_t> old_to_new_;  // removing: per old row, its new row or NO_ROW
    // New rows of the kept old rows: while removing, those found so far from the end, last
    // first; while inserting, all of them in order.
    std::vector<std::size_t> survivors_;
    std::size_t survivors_before_ = 0;  // inserting: survivors below `boundary_`
};

}  // namespace vornix

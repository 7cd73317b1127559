#pragma once
// What the frame stages keep from one frame to the next, so that a frame redoes only what its
// changed inputs change: the rows when the items or the chips changed; the item records and
// the filters offered whatever is typed when the edited chip or the drives changed as well;
// the suggestion list when the typed text changed too. A frame whose inputs are all those of
// the last one (a moved highlight or cursor, a flipped check) only repairs the cursor and the
// highlight. The items are told apart by where they lie and their serials; the rows and the
// suggestions it wrote by where they lie, as only the frame stages write them. Owned by the
// main view; main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scanner/drives.hpp"
#include "view/filter_chip.hpp"
#include "view/filter_suggestions.hpp"
#include "view/item_records.hpp"
#include "view/list_facts.hpp"
#include "view/list_rows.hpp"
#include "view/suggestion_pool.hpp"
#include "view/view_item.hpp"

namespace vornix {

struct FrameInputs;
struct FrameOutputs;

class FrameMemo {
  public:
    // Runs the list-row and suggestion stages of one frame (see run_view_frame_stages).
    void run(const FrameInputs& inputs, const FrameOutputs& outputs);

    // How many lists of suggestions the frames have written so far.
    std::uint64_t suggestion_lists() const { return suggestion_lists_; }

  private:
    // Whether `items` are those of the last frame; takes them as the new ones when not.
    bool same_items(std::span<const ViewItem> items);
    // Gathers records for `search_mode` unless those kept serve; returns whether the chips are
    // those of the last frame's records (never after the items changed).
    bool take_records(const FrameInputs& inputs, std::optional<std::size_t> left_out);
    // Makes the pool for the records, gathered for `chips` with the one at `left_out` edited,
    // unless there is one.
    void take_pool(std::span<const FilterChip> chips, std::optional<std::size_t> left_out);

    const ViewItem* items_at_ = nullptr;
    std::vector<std::uint64_t> serials_;
    bool unsettled_ = false;  // the items changed and have not been readied for search mode

    // Where the frame left the rows, made for the chips of the last frame's records.
    const ListRow* rows_at_ = nullptr;
    std::size_t rows_size_ = 0;
    ListRow rows_front_;
    ListRow rows_back_;

    // What search mode reads of the items, made on its first frame.
    std::shared_ptr<const ListFacts> facts_;

    // The records; they tell what they were gathered for.
    std::optional<ItemRecords> records_;

    std::optional<SuggestionPool> pool_;  // for the records, in search mode

    // While a chip is edited: the records and pool of the editor with no chip edited, kept for
    // the edit's end.
    struct Plain {
        ItemRecords records;
        SuggestionPool pool;
    };
    std::optional<Plain> plain_;

    // The typed text of the suggestions last written and where the frame left them.
    std::optional<std::string> suggestions_query_;
    const FilterSuggestion* suggestions_at_ = nullptr;
    std::size_t suggestions_size_ = 0;
    std::uint64_t suggestion_lists_ = 0;
};

}  // namespace vornix

#include "view/frame_memo.hpp"

#include <algorithm>

#include "view/frame_stages.hpp"

namespace vornix {

namespace {

// As filter_chips_equal, but a drive's path byte for byte: another spelling shows other text.
bool same_chip(const FilterChip& a, const FilterChip& b) {
    const auto* drive = std::get_if<ByDrive>(&a);
    if (drive == nullptr) return filter_chips_equal(a, b);
    const auto* other = std::get_if<ByDrive>(&b);
    return other != nullptr && drive->path == other->path;
}

// Whether two chip lists are the same, value for value (a drive path byte for byte).
bool same_chip_lists(std::span<const FilterChip> a, std::span<const FilterChip> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_chip);
}

}  // namespace

bool FrameMemo::same_items(std::span<const ViewItem> items) {
    bool same = items.data() == items_at_ && items.size() == serials_.size();
    for (std::size_t i = 0; same && i < items.size(); ++i) same = items[i].serial == serials_[i];
    if (!same) {
        items_at_ = items.data();
        serials_.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) serials_[i] = items[i].serial;
    }
    return same;
}

bool FrameMemo::take_records(const FrameInputs& inputs, std::optional<std::size_t> left_out) {
    // Records for the suggestions carry the facts made for their drives.
    const auto for_search = [&](const ItemRecords& records) {
        return records.for_suggestions() && records.facts().made_for(inputs.drives);
    };
    const bool same_chips = records_ && same_chip_lists(records_->chips(), inputs.chips);
    const bool same_drives = records_ && for_search(*records_);
    if (same_chips) {
        // The records' masks serve the rows whatever else changed; the rest serves only the
        // suggestions they were gathered for (checked again before search mode reads it).
        if (!inputs.search_mode || (same_drives && records_->left_out() == left_out)) {
            records_->rebind(inputs.items, inputs.drives);
            return true;
        }
    }
    // A chip edit starting in the editor puts the editor's own records and pool aside, and one
    // ending takes them back, so that the commonest back and forth gathers nothing again.
    if (inputs.search_mode && left_out && same_chips && same_drives && !records_->left_out() &&
        pool_) {
        plain_.emplace(Plain{std::move(*records_), std::move(*pool_)});
        records_.reset();
        pool_.reset();
    }
    if (inputs.search_mode && !left_out && plain_ &&
        same_chip_lists(plain_->records.chips(), inputs.chips) && for_search(plain_->records)) {
        records_.emplace(std::move(plain_->records));
        records_->rebind(inputs.items, inputs.drives);
        pool_.emplace(std::move(plain_->pool));
        plain_.reset();
        suggestions_query_.reset();
        return same_chips;
    }
    pool_.reset();
    if (inputs.search_mode) {
        if (!facts_ || !facts_->made_for(inputs.drives)) {
            facts_ = std::make_shared<const ListFacts>(inputs.items, inputs.drives);
        }
        // Records of the same items keep their masks for the kinds whose chips stayed.
        const ItemRecords* earlier = records_ ? &*records_ : plain_ ? &plain_->records : nullptr;
        ItemRecords next(inputs.items, inputs.chips, left_out, inputs.drives, facts_, earlier);
        records_.emplace(std::move(next));
    } else {
        ItemRecords next(inputs.items, inputs.chips, records_ ? &*records_ : nullptr);
        records_.emplace(std::move(next));
    }
    if (plain_ && !same_chip_lists(plain_->records.chips(), inputs.chips)) plain_.reset();
    return same_chips;
}

void FrameMemo::take_pool(std::span<const FilterChip> chips, std::optional<std::size_t> left_out) {
    if (pool_) return;
    pool_.emplace(*records_, chips_except(chips, left_out), left_out ? &chips[*left_out] : nullptr);
    suggestions_query_.reset();
}

void FrameMemo::run(const FrameInputs& inputs, const FrameOutputs& outputs) {
    const bool items_changed = !same_items(inputs.items);
    if (items_changed) {
        records_.reset();
        facts_.reset();
        pool_.reset();
        plain_.reset();
        unsettled_ = true;
    }
    const bool editing = inputs.editing_chip && *inputs.editing_chip < inputs.chips.size();
    const std::optional<std::size_t> left_out = editing ? inputs.editing_chip : std::nullopt;
    // A list that has just settled (the scan ended, cleared finds went) is readied for search
    // mode in the first list frame after, so that opening the editor or typing the first letter
    // finds the work on it done; inputs never change the list, so no input's frame pays for this.
    // A scan's last finds often come a poll before it ends, hence the flag.
    const bool ready_search = unsettled_ && !inputs.search_mode && !inputs.scanning;
    bool same_chips = false;
    if (ready_search) {
        unsettled_ = false;
        FrameInputs search = inputs;
        search.search_mode = true;
        same_chips = take_records(search, std::nullopt);
    } else {
        same_chips = take_records(inputs, left_out);
    }

    std::vector<ListRow>& rows = outputs.list_rows;
    const bool rows_kept =
        same_chips && rows.data() == rows_at_ && rows.size() == rows_size_ &&
        (rows.empty() || (rows.front() == rows_front_ && rows.back() == rows_back_));
    if (rows_kept) {
        repair_cursor(*records_, rows, outputs.cursor);
    } else {
        rebuild_list_rows(*records_, rows, outputs.cursor);
        rows_at_ = rows.data();
        rows_size_ = rows.size();
        if (!rows.empty()) {
            rows_front_ = rows.front();
            rows_back_ = rows.back();
        }
    }

    // The settled list also gets the suggestions the editor opens with, so that the rows
    // showing them are made while it is closed; a first opening then only shows them.
    if (!inputs.search_mode && !ready_search) return;
    const std::string_view query = inputs.search_mode ? inputs.query : std::string_view();
    const std::optional<std::size_t> edited =
        inputs.search_mode ? inputs.editing_chip : std::nullopt;
    take_pool(inputs.chips, inputs.search_mode ? left_out : std::nullopt);
    if (ready_search) pool_->prepare_lower_texts();  // for the first letter typed
    std::vector<FilterSuggestion>& suggestions = outputs.suggestions;
    if (suggestions_query_ && *suggestions_query_ == query &&
        suggestions.data() == suggestions_at_ && suggestions.size() == suggestions_size_) {
        keep_highlight_within(suggestions, outputs.highlighted_suggestion);
        return;
    }
    build_filter_suggestions({.query = query,
                              .chips = inputs.chips,
                              .editing_chip = edited,
                              .items = inputs.items,
                              .drives = inputs.drives},
                             *records_, *pool_, suggestions, outputs.highlighted_suggestion);
    suggestions_query_ = std::string(query);
    ++suggestion_lists_;
    suggestions_at_ = suggestions.data();
    suggestions_size_ = suggestions.size();
}

}  // namespace vornix

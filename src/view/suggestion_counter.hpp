#pragma once
// Counts for the many filters that search mode offers, each exactly what count_matches_with
// gives for the other chips, the candidate and the items, without a pass over every item per
// candidate. Works on one frame's item records, gathered for the suggestions; main thread.

#include <span>
#include <vector>

#include "view/chip_filter.hpp"
#include "view/filter_chip.hpp"
#include "view/item_records.hpp"

namespace vornix {

// The totals of the label or project candidate at place `at` among the records' names.
MatchTotals label_candidate_totals(const ItemRecords& records, std::size_t at);
MatchTotals project_candidate_totals(const ItemRecords& records, std::size_t at);

// Totals of each candidate appended to the other chips, in the candidates' order.
std::vector<MatchTotals> count_candidates(const ItemRecords& records,
                                          std::span<const FilterChip> candidates);

}  // namespace vornix

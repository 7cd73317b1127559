/*
 * Counts each candidate chip as a starting total plus the items that the candidate alone decides,
 * meaning those whose `others_mask` equals the deciding mask of the chip's kind. Labels and
 * projects take that second part from totals the records already hold, and sections and types from
 * one shared pass. Age, size and drive candidates are tested item by item, while text candidates
 * go through a search over the texts. The sum is exact only while no deciding item is also in the
 * starting total.
 */
#include "view/suggestion_counter.hpp"

#include <array>
#include <optional>

#include "common/saturating_sum.hpp"
#include "view/overloaded.hpp"
#include "view/result_group.hpp"

namespace vornix {

namespace {

MatchTotals plus(const MatchTotals& a, const MatchTotals& b) {
    // The byte sum stops at its maximum instead of wrapping round; the count is added plainly.
    return MatchTotals{a.count + b.count, saturating_add(a.bytes, b.bytes)};
}

// The drive a ByDrive candidate was made from, when the records carry its bit.
std::optional<std::size_t> recorded_drive(const ItemRecords& records, const ByDrive& chip) {
    const std::span<const Drive> drives = records.drives();
    // Drives past the first RECORDED_DRIVES have no bit in the records, so they yield nullopt and
    // the caller matches them by path instead.
    for (std::size_t d = 0; d < drives.size() && d < RECORDED_DRIVES; ++d) {
        if (drives[d].mount == chip.path) return d;
    }
    return std::nullopt;
}

// Where the kind widens, the items that already pass stay in the result: with 40 passing and 5
// decided by the candidate the total is 45, otherwise it is 5.
MatchTotals base_of(const ItemRecords& records, ChipKind kind) {
    return records.widens(kind) ? records.passing_others() : MatchTotals{};
}

}  // namespace

// `at` is not checked here, so it must be a place within label_totals().
MatchTotals label_candidate_totals(const ItemRecords& records, std::size_t at) {
    return plus(base_of(records, ChipKind::ByLanguage), records.label_totals()[at]);
}

MatchTotals project_candidate_totals(const ItemRecords& records, std::size_t at) {
    return plus(base_of(records, ChipKind::ByProject), records.project_totals()[at]);
}

std::vector<MatchTotals> count_candidates(const ItemRecords& records,
                                          std::span<const FilterChip> candidates) {
    const std::vector<ItemRecord>& all = records.records();
    const std::span<const ViewItem> items = records.items();
    const auto base = [&](ChipKind kind) { return base_of(records, kind); };

    std::vector<MatchTotals> out(candidates.size());
    std::array<std::vector<std::size_t>, CHIP_KIND_COUNT> by_kind;
    // The variant index serves as the kind's number, so the alternatives of FilterChip must stand
    // in the order of ChipKind.
    for (std::size_t c = 0; c < candidates.size(); ++c) by_kind[candidates[c].index()].push_back(c);

    std::array<MatchTotals, RESULT_GROUP_COUNT> groups{};
    std::array<MatchTotals, CATEGORIES.size()> categories{};
    if (!by_kind[static_cast<std::size_t>(ChipKind::BySection)].empty() ||
        !by_kind[static_cast<std::size_t>(ChipKind::ByType)].empty()) {
        const std::uint8_t section = records.deciding_mask(ChipKind::BySection);
        const std::uint8_t type = records.deciding_mask(ChipKind::ByType);
        for (const ItemRecord& record : all) {
            // Two separate tests, because one record may count for its group and for its category.
            if (record.others_mask == section) add_to(groups[record.group], record.size);
            if (record.others_mask == type) add_to(categories[record.category], record.size);
        }
    }

    // One pass over the deciding items per kind, testing every candidate of the kind.
    const auto tally = [&](ChipKind kind, auto&& matches) {
        const auto& indices = by_kind[static_cast<std::size_t>(kind)];
        if (indices.empty()) return;
        // Has to come before the counting, since the visit below leaves the entries of the tallied
        // kinds at zero.
        for (const std::size_t c : indices) out[c] = base(kind);
        const std::uint8_t deciding = records.deciding_mask(kind);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].others_mask != deciding) continue;
            for (const std::size_t c : indices) {
                if (matches(c, i, all[i])) add_to(out[c], all[i].size);
            }
        }
    };

    std::vector<std::optional<PreparedChip>> prepared(candidates.size());
    std::vector<std::optional<std::size_t>> drive_of(candidates.size());
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        // Must run before the tallies and the text loop, which read `prepared` and `drive_of`.
        std::visit(
            Overloaded{
                [&](const BySection& chip) {
                    out[c] = plus(base(ChipKind::BySection),
                                  groups[static_cast<std::size_t>(chip.group)]);
                },
                [&](const ByType& chip) {
                    out[c] = plus(base(ChipKind::ByType),
                                  categories[static_cast<std::size_t>(chip.category)]);
                },
                [&](const ByLanguage& chip) {
                    const std::optional<std::size_t> at = records.facts().find_label(chip.label);
                    // A label that no record carries adds nothing, which leaves the starting
                    // total.
                    out[c] = at ? label_candidate_totals(records, *at) : base(ChipKind::ByLanguage);
                },
                [&](const ByProject& chip) {
                    const std::optional<std::size_t> at = records.facts().find_project(chip.name);
                    out[c] =
                        at ? project_candidate_totals(records, *at) : base(ChipKind::ByProject);
                },
                [&](const ByDrive& chip) {
                    drive_of[c] = recorded_drive(records, chip);
                    if (!drive_of[c]) prepared[c].emplace(candidates[c]);
                },
                [&](const ByText&) { prepared[c].emplace(candidates[c]); },
                [](const ByLastUsed&) {},
                [](const BySize&) {},
            },
            candidates[c]);
    }

    tally(ChipKind::ByLastUsed, [&](std::size_t c, std::size_t, const ItemRecord& record) {
        // An item without a known idle time never matches. The limit is inclusive: for 30 days, 30
        // matches and 29 does not.
        return record.has_idle && record.idle_days >= std::get<ByLastUsed>(candidates[c]).days;
    });
    tally(ChipKind::BySize, [&](std::size_t c, std::size_t, const ItemRecord& record) {
        return record.size >= std::get<BySize>(candidates[c]).bytes;
    });
    const ListFacts& facts = records.facts();
    // A text candidate: the items whose text holds its first piece, found in one search
    // through all the texts, then the other pieces in each of those.
    const std::uint8_t deciding_text = records.deciding_mask(ChipKind::ByText);
    for (const std::size_t c : by_kind[static_cast<std::size_t>(ChipKind::ByText)]) {
        const std::vector<std::string>& pieces = prepared[c]->pieces;
        out[c] = base(ChipKind::ByText);
        // Adds the item on every call, so it must be called at most once per item.
        const auto count = [&](std::size_t i) {
            if (all[i].others_mask != deciding_text) return;
            const std::string_view text = facts.search_text(i);
            // Starts at 1 because the search has already found piece 0.
            for (std::size_t p = 1; p < pieces.size(); ++p) {
                if (text.find(pieces[p]) == std::string_view::npos) return;
            }
            add_to(out[c], all[i].size);
        };
        // Without pieces there is nothing to search for and no pieces[0] to read, so every
        // deciding item counts.
        if (pieces.empty()) {
            for (std::size_t i = 0; i < all.size(); ++i) count(i);
        } else {
            facts.each_containing(pieces[0], count);
        }
    }
    tally(ChipKind::ByDrive, [&](std::size_t c, std::size_t i, const ItemRecord&) {
        // The shift binds tighter than the `&`: bits 0b100 with drive 2 give 1, with drive 1 give
        // 0.
        if (drive_of[c]) return (facts.drive_bits(i) >> *drive_of[c] & 1) != 0;
        // Reached only when `drive_of` is empty, which is exactly when the visit filled
        // `prepared`.
        return prepared_chip_matches(*prepared[c], items[i].item, items[i].keys);
    });
    return out;
}

}  // namespace vornix

// The frame stages keep per-item keys and gather the items once per frame; these tests hold
// them to the plain algorithms, written out here as directly as they read, over many random
// views.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/path.hpp"
#include "common/unicode_text.hpp"
#include "view/filter_value.hpp"
#include "view/frame_stages.hpp"
#include "view/item_names.hpp"
#include "view/overloaded.hpp"
#include "view_fixtures.hpp"

namespace vornix {
namespace {

namespace plain {

// Judges one chip against one item directly from the item's fields, deriving the project, the
// group and the lower-cased text anew on every call. Nothing is kept between calls, so a wrong
// stored key in the frame stages cannot be repeated here.
bool plain_chip_matches(const FilterChip& chip, const ScanItem& item) {
    return std::visit(
        Overloaded{
            [&](const ByText& c) {
                // The fields are joined with spaces and the search pieces contain none, so a piece
                // can match inside any one field but never across two of them. Both sides are
                // lower-cased first, so "APP" finds "app".
                const std::string search =
                    unicode_lower(project_and_name(item).first + " " + item.name + " " +
                                  item.label + " " + std::string(type_name(item.category)));
                const std::string text = unicode_lower(c.text);
                // Every piece must occur, in any order and in any field: "node modules" finds an
                // item named "node_modules" because both halves are in it. A text of spaces alone
                // gives no pieces, so it matches every item.
                for (const std::string_view piece : split_white_space(text)) {
                    if (search.find(piece) == std::string::npos) return false;
                }
                return true;
            },
            [&](const BySection& c) { return result_group(item) == c.group; },
            [&](const ByLanguage& c) { return item.label == c.label; },
            [&](const ByType& c) { return item.category == c.category; },
            [&](const ByLastUsed& c) { return item.idle_days && *item.idle_days >= c.days; },
            [&](const BySize& c) { return item.size >= c.bytes; },
            [&](const ByDrive& c) { return path_starts_with(item.path, c.path); },
            [&](const ByProject& c) {
                // The name counts only for project leftovers. Another item passes no project chip,
                // even if the first part of its name equals c.name.
                return is_project_leftover(item.category) && project_and_name(item).first == c.name;
            },
        },
        chip);
}

// Chips of different kinds must all be satisfied, while chips of one kind are alternatives. With
// language Rust, language Node.js and size 5, a Rust item of 10 bytes passes and one of 3 bytes
// fails. With no chips every item passes.
bool passes_chips(const std::vector<FilterChip>& chips, const ScanItem& item) {
    // The loop number is used both as the variant index and as a ChipKind value, so the
    // alternatives of FilterChip must stay in the order of ChipKind.
    for (std::size_t kind = 0; kind < CHIP_KIND_COUNT; ++kind) {
        bool any = false, all = true, present = false;
        for (const FilterChip& chip : chips) {
            if (chip.index() != kind) continue;
            present = true;
            const bool passes = plain_chip_matches(chip, item);
            any = any || passes;
            all = all && passes;
        }
        // A kind without chips has to be skipped here: its `any` is still false and would
        // otherwise reject every item.
        if (!present) continue;
        // Text chips are the exception to the alternatives: each further one narrows the list, so
        // all of them must match.
        if (kind == static_cast<std::size_t>(ChipKind::ByText) ? !all : !any) return false;
    }
    return true;
}

// Takes the chips by value, so the extra one is added to a copy and the caller's list stays as it
// was. The extra chip joins its own kind as an alternative: with Rust in force and Node.js as the
// extra, items of both languages are counted.
MatchTotals count_matches_with(std::vector<FilterChip> chips, const FilterChip& extra,
                               const std::vector<ViewItem>& items) {
    chips.push_back(extra);
    MatchTotals totals;
    for (const ViewItem& item : items) {
        if (!passes_chips(chips, item.item)) continue;
        ++totals.count;
        totals.bytes += item.item.size;
    }
    return totals;
}

// Lists each non-empty group as a header followed by its items, which keep their order in `items`.
// The cursor holds an index into `items`, not a row number, so it can outlive a change in the
// rows.
void rebuild_list_rows(const std::vector<ViewItem>& items, const std::vector<FilterChip>& chips,
                       std::vector<ListRow>& rows, std::optional<std::size_t>& cursor) {
    rows.clear();
    if (items.empty()) {
        cursor.reset();
        return;
    }
    for (const ResultGroup group : RESULT_GROUPS) {
        std::vector<std::size_t> listed;
        std::uint64_t bytes = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (result_group(items[i].item) != group || !passes_chips(chips, items[i].item)) {
                continue;
            }
            listed.push_back(i);
            bytes += items[i].item.size;
        }
        // A group with nothing listed gets no header, so each header is followed by at least one
        // item row.
        if (listed.empty()) continue;
        rows.emplace_back(GroupHeader{group, listed.size(), bytes});
        for (const std::size_t i : listed) rows.emplace_back(ItemRow{i});
    }
    const auto carries = [&](const ListRow& row) {
        const auto* item = std::get_if<ItemRow>(&row);
        // An unset cursor matches no row, which sends the code below on to pick the first item.
        return item != nullptr && cursor && item->index == *cursor;
    };
    // A cursor whose item is still listed stays put. Otherwise it moves to the first listed item:
    // cursor 5 hidden by a chip and a first item row of 2 gives 2. If no row is left, it ends
    // unset.
    if (std::any_of(rows.begin(), rows.end(), carries)) return;
    cursor.reset();
    for (const ListRow& row : rows) {
        if (const auto* item = std::get_if<ItemRow>(&row)) {
            cursor = item->index;
            return;
        }
    }
}

// Gathers candidate chips in a fixed order, drops those that do not apply, counts what each would
// list, and then puts the typed text or the edited chip in front. The order of the steps shows in
// the result, because both the removal of duplicates and the stable sort keep earlier candidates
// first.
void build_filter_suggestions(const std::string& query, const std::vector<FilterChip>& chips,
                              std::optional<std::size_t> editing_chip,
                              const std::vector<ViewItem>& items, const std::vector<Drive>& drives,
                              std::vector<FilterSuggestion>& suggestions,
                              std::optional<std::size_t>& highlighted) {
    const std::string q = unicode_lower(trim_white_space(query));
    // An editing index at or past the end counts as not editing.
    const FilterChip* edited =
        editing_chip && *editing_chip < chips.size() ? &chips[*editing_chip] : nullptr;
    // The edited chip is left out of the counts, because a suggestion would replace it and not
    // join it.
    std::vector<FilterChip> others;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        if (edited == nullptr || i != *editing_chip) others.push_back(chips[i]);
    }

    std::vector<FilterChip> candidates =
        parse_filter_value(q, edited ? std::optional(chip_kind(*edited)) : std::nullopt);
    // Candidates below this index were parsed from the query. They skip the text test and may have
    // no matches, unlike the ready-made ones appended after them.
    const std::size_t parsed = candidates.size();
    for (const ResultGroup group : RESULT_GROUPS) candidates.emplace_back(BySection{group});
    std::vector<std::string> labels, projects;
    // Labels and projects come from all items, whatever the chips hide; those that would list
    // nothing are dropped by their count later on.
    for (const ViewItem& item : items) {
        labels.push_back(item.item.label);
        if (is_project_leftover(item.item.category) && !project_and_name(item.item).first.empty()) {
            projects.push_back(project_and_name(item.item).first);
        }
    }
    // std::unique removes only neighbouring equals, so the sort has to come first. It also puts
    // the names in byte order.
    for (auto* texts : {&labels, &projects}) {
        std::stable_sort(texts->begin(), texts->end());
        texts->erase(std::unique(texts->begin(), texts->end()), texts->end());
    }
    for (const std::string& label : labels) candidates.emplace_back(ByLanguage{label});
    for (const Category category : CATEGORIES) candidates.emplace_back(ByType{category});
    for (const AgePreset& preset : AGE_PRESETS) candidates.emplace_back(ByLastUsed{preset.days});
    for (const SizePreset& preset : SIZE_PRESETS) candidates.emplace_back(BySize{preset.bytes});
    for (const Drive& drive : drives) candidates.emplace_back(ByDrive{drive.mount});
    for (const std::string& project : projects) candidates.emplace_back(ByProject{project});

    // Generic so that one test serves both the chips in `others` and the suggestions in `result`.
    // It keeps a reference to the chip, so it must not outlive the loop round that made it.
    const auto equal_to = [](const FilterChip& chip) {
        return [&chip](const auto& other) {
            if constexpr (std::is_same_v<std::decay_t<decltype(other)>, FilterChip>) {
                return filter_chips_equal(other, chip);
            } else {
                return filter_chips_equal(other.chip, chip);
            }
        };
    };
    std::vector<FilterSuggestion> result;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const FilterChip& chip = candidates[i];
        // While a chip is edited, only values of its own kind can take its place.
        if (edited && chip.index() != edited->index()) continue;
        if (std::any_of(others.begin(), others.end(), equal_to(chip))) continue;
        // The first of two equal candidates wins, so a parsed value comes before an equal preset,
        // and a mount listed twice is offered once.
        if (std::any_of(result.begin(), result.end(), equal_to(chip))) continue;
        // A ready-made candidate must contain the query anywhere in its text or have a kind name
        // that starts with it. An empty query lets all of them through.
        if (i >= parsed && !q.empty()) {
            const bool offered = unicode_lower(criteria_text(chip)).find(q) != std::string::npos ||
                                 unicode_lower(chip_kind_name(chip_kind(chip))).starts_with(q);
            if (!offered) continue;
        }
        const MatchTotals totals = count_matches_with(others, chip, items);
        if (i >= parsed && totals.count == 0) continue;
        result.push_back({chip, totals.count, totals.bytes});
    }
    if (!q.empty()) {
        if (result.size() >= 2) {
            // Works as a stable partition: candidates that do not miss the query prefix move ahead
            // of those that do, and both halves keep the order they were gathered in.
            std::stable_sort(result.begin(), result.end(),
                             [&](const FilterSuggestion& a, const FilterSuggestion& b) {
                                 return !misses_query_prefix(q, a.chip) &&
                                        misses_query_prefix(q, b.chip);
                             });
        }
        // The typed text itself is offered when adding a chip or editing a text chip, even with no
        // matches. It keeps its capitals, so "  Ap " becomes "Ap" and not "ap", and it goes in
        // after the sort so that it stays first.
        if (!edited || std::holds_alternative<ByText>(*edited)) {
            const FilterChip text = ByText{std::string(trim_white_space(query))};
            const MatchTotals totals = count_matches_with(others, text, items);
            result.insert(result.begin(), {text, totals.count, totals.bytes});
        }
    } else if (edited) {
        // With nothing typed, the edited chip leads the list. Its equal among the candidates is
        // removed first, or it would appear twice.
        std::erase_if(
            result, [&](const FilterSuggestion& s) { return filter_chips_equal(s.chip, *edited); });
        const MatchTotals totals = count_matches_with(others, *edited, items);
        result.insert(result.begin(), {*edited, totals.count, totals.bytes});
    }
    suggestions = std::move(result);
    // A highlight past the end moves to the last suggestion, so 9 with four suggestions becomes 3.
    // An empty list clears it, which also keeps size() - 1 from wrapping round.
    if (highlighted && !suggestions.empty()) {
        if (*highlighted >= suggestions.size()) highlighted = suggestions.size() - 1;
    } else {
        highlighted.reset();
    }
}

}  // namespace plain

// The kind and the exact value, so that chips with the same display text still differ.
std::string chip_key(const FilterChip& chip) {
    // std::visit needs one return type for all alternatives, so each lambda returns a std::string
    // by value.
    const std::string value =
        std::visit(Overloaded{
                       [](const ByText& c) { return c.text; },
                       [](const BySection& c) { return std::to_string(static_cast<int>(c.group)); },
                       [](const ByLanguage& c) { return c.label; },
                       [](const ByType& c) { return std::to_string(static_cast<int>(c.category)); },
                       [](const ByLastUsed& c) { return std::to_string(c.days); },
                       [](const BySize& c) { return std::to_string(c.bytes); },
                       [](const ByDrive& c) { return c.path; },
                       [](const ByProject& c) { return c.name; },
                   },
                   chip);
    // The kind goes in front because values alone can collide: ByLastUsed{5} and BySize{5} would
    // both read "5".
    return std::string(chip_kind_name(chip_kind(chip))) + ": " + value;
}

// Turns suggestions into plain strings, so that a failed comparison prints the chips, counts and
// bytes that differ.
std::vector<std::string> describe(const std::vector<FilterSuggestion>& suggestions) {
    std::vector<std::string> out;
    for (const FilterSuggestion& s : suggestions) {
        out.push_back(chip_key(s.chip) + " (" + std::to_string(s.count) + ", " +
                      std::to_string(s.bytes) + ")");
    }
    return out;
}

constexpr std::uint64_t MIB = std::uint64_t{1} << 20;

// One random input for both implementations. The editing index, cursor and highlight may lie
// outside their lists on purpose.
struct RandomView {
    std::vector<ViewItem> items;
    std::vector<FilterChip> chips;
    std::optional<std::size_t> editing;
    std::string query;
    std::vector<Drive> drives;
    std::optional<std::size_t> cursor;
    std::optional<std::size_t> highlighted;
};

RandomView random_view(std::mt19937& random) {
    // Gives 0 to n - 1, so n must not be zero; the draw for `editing` adds one to the chip count
    // partly for that reason.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // Among the names are a byte that is not valid UTF-8, letters outside ASCII, and a word ending
    // in a capital sigma, whose lower case can depend on its place in the word.
    const std::string projects[] = {
        "shop", "web",   "api",          "maven-app", "\u00DCn\u00EFcode",
        "app",  "\xFFx", "\u039F\u03A3", "30days",    "Node"};
    const std::string labels[] = {"Node.js", "Rust", "Maven", "Python", "Installer", "npm"};
    // "/Volumes/Data" begins "/Volumes/Database" as text but not as a path, and "/Volumes//Data/."
    // is another spelling of the first. The drive chips and mounts must tell these apart.
    const std::string roots[] = {"/p", "/Volumes/Data", "/Volumes/Database", "",
                                 "/Volumes//Data/."};
    const std::string mounts[] = {"/",  "/Volumes/Data", "/Volumes/Data/", "/Volumes/Database",
                                  "/p", "/nowhere"};
    // Several values of one kind are here so that a view often has alternatives. BySize{100 * MIB}
    // matches nothing, as the largest item below is 80 MiB and 9 bytes.
    const std::vector<FilterChip> chip_pool = {ByText{"app"},
                                               ByText{"o"},
                                               ByText{"node modules"},
                                               ByText{"  "},
                                               ByText{"\u03C3"},
                                               ByText{"\u00FCN"},
                                               BySection{ResultGroup::Suggested},
                                               BySection{ResultGroup::ActiveProjects},
                                               ByLanguage{"Rust"},
                                               ByLanguage{"Node.js"},
                                               ByType{Category::Build},
                                               ByType{Category::Global},
                                               ByLastUsed{30},
                                               ByLastUsed{1},
                                               ByLastUsed{7},
                                               BySize{100 * MIB},
                                               BySize{5},
                                               BySize{30 * MIB},
                                               ByDrive{"/Volumes/Data"},
                                               ByDrive{"/p/"},
                                               ByProject{"shop"},
                                               ByProject{"web"}};
    // Mixes empty and padded queries with values that may parse, starts of words, and letters
    // whose case has to be folded.
    const std::string queries[] = {
        "",      " ",    "a",           "30",   "1 week", "node", "1gb",  "maven", "\u00FCn\u00EF",
        "drive", "s",    "over 1 year", "0d",   "\u03A3", "LANG", "size", "e",     "project",
        "  Ap ", "/vol", "30d",         "idle", "\u201C"};
    RandomView view;
    // Zero is a possible count, so the empty list with a cursor set is tried as well.
    const std::size_t count = pick(40);
    for (std::size_t i = 0; i < count; ++i) {
        const auto category = CATEGORIES[pick(CATEGORIES.size())];
        // Now and then a find directly under the root, which has no project.
        const std::string path = pick(10) == 0 ? "/dir" + std::to_string(pick(3))
                                               : roots[pick(std::size(roots))] + "/" +
                                                     projects[pick(std::size(projects))] + "/dir" +
                                                     std::to_string(pick(3));
        std::optional<std::uint64_t> idle;
        // About a quarter of the items keep no age at all, which differs from an age of 0 days: no
        // last-used chip may match them.
        if (pick(4) != 0) idle = pick(400);
        view.items.push_back(testing::view_item({.path = path,
                                                 .category = category,
                                                 .label = labels[pick(std::size(labels))],
                                                 .size = pick(3) * 40 * MIB + pick(10),
                                                 .idle_days = idle,
                                                 .suggested = pick(3) == 0,
                                                 .review = pick(4) == 0}));
    }
    const std::size_t chips = pick(5);
    for (std::size_t i = 0; i < chips; ++i) view.chips.push_back(chip_pool[pick(chip_pool.size())]);
    // Can equal the chip count, one past the last chip, to try an editing index that names
    // nothing.
    if (pick(2) == 0) view.editing = pick(view.chips.size() + 1);
    view.query = queries[pick(std::size(queries))];
    // Now and then more drives than the per-item drive bits hold.
    const std::size_t drives = pick(8) == 0 ? 70 : pick(4);
    for (std::size_t i = 0; i < drives; ++i) {
        Drive drive;
        // In the 70-drive case the last four mounts are fixed, so the far end of the list holds a
        // mount that items can really lie under.
        drive.mount = i < 66 ? mounts[pick(std::size(mounts))] : "/Volumes/Data";
        view.drives.push_back(drive);
    }
    // Can name up to two positions past the last item, and about a third of the views have no
    // cursor.
    if (pick(3) != 0) view.cursor = pick(count + 2);
    if (pick(2) == 0) view.highlighted = pick(12);
    return view;
}

// The seed is fixed, so a run can be repeated, and each failure message carries the round in which
// it happened.
TEST(PlainReference, FrameStagesGiveWhatThePlainAlgorithmsGive) {
    std::mt19937 random(11);
    for (int round = 0; round < 1500; ++round) {
        const RandomView view = random_view(random);

        std::vector<ListRow> rows;
        // Cursor and highlight are changed in place, so each implementation starts from its own
        // copy of the view's values.
        std::optional<std::size_t> cursor = view.cursor;
        std::vector<FilterSuggestion> suggestions;
        std::optional<std::size_t> highlighted = view.highlighted;
        plain::rebuild_list_rows(view.items, view.chips, rows, cursor);
        plain::build_filter_suggestions(view.query, view.chips, view.editing, view.items,
                                        view.drives, suggestions, highlighted);

        bool dark = false;
        // Starts with a stale row, so a stage that appended to the old rows or left them alone
        // would be noticed.
        std::vector<ListRow> frame_rows = {ItemRow{3}};
        std::optional<std::size_t> frame_cursor = view.cursor;
        std::vector<FilterSuggestion> frame_suggestions;
        std::optional<std::size_t> frame_highlighted = view.highlighted;
        run_view_frame_stages(
            {.mode = "system",
             .appearance = WindowAppearance::Light,
             .items = view.items,
             .chips = view.chips,
             .search_mode = true,
             .query = view.query,
             .editing_chip = view.editing,
             .drives = view.drives},
            {dark, frame_rows, frame_cursor, frame_suggestions, frame_highlighted});
        ASSERT_EQ(frame_rows, rows) << round;
        ASSERT_EQ(frame_cursor, cursor) << round;
        ASSERT_EQ(describe(frame_suggestions), describe(suggestions))
            << round << " query \"" << view.query << "\"";
        ASSERT_EQ(frame_highlighted, highlighted) << round;

        // Each stage alone, as the controller's tests call them.
        std::vector<ListRow> alone_rows;
        std::optional<std::size_t> alone_cursor = view.cursor;
        rebuild_list_rows(view.items, view.chips, alone_rows, alone_cursor);
        ASSERT_EQ(alone_rows, rows) << round;
        ASSERT_EQ(alone_cursor, cursor) << round;
        std::vector<FilterSuggestion> alone;
        std::optional<std::size_t> alone_highlighted = view.highlighted;
        build_filter_suggestions({.query = view.query,
                                  .chips = view.chips,
                                  .editing_chip = view.editing,
                                  .items = view.items,
                                  .drives = view.drives},
                                 alone, alone_highlighted);
        ASSERT_EQ(describe(alone), describe(suggestions)) << round;
        ASSERT_EQ(alone_highlighted, highlighted) << round;

        // Compares the chip test for each item as well, so that a disagreement names the path that
        // caused it.
        for (const ViewItem& item : view.items) {
            ASSERT_EQ(passes_chips(view.chips, item), plain::passes_chips(view.chips, item.item))
                << round << " " << item.item.path;
        }
    }
}

}  // namespace
}  // namespace vornix

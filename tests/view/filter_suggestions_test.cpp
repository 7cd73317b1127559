/*
 * Checks the list of filters offered while someone types in the search field: which ones appear,
 * in what order and with what counts. Tests fill an Editor, call build() and compare the result as
 * lines of text; the Editor keeps its suggestions and highlight, so a second build() starts from
 * what the first one left. Shared sample items keep most counts small enough to check by hand,
 * while one test draws random lists and compares counts and bytes with count_matches_with. Chips
 * of different kinds narrow the list together, while chips of one kind widen it.
 */
#include "view/filter_suggestions.hpp"

#include <gtest/gtest.h>

#include <random>

#include "view/chip_filter.hpp"
#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::view_items;

// Powers of two. The labels say MB and GB but count in these units, so "Over 30 MB" means 30 *
// 1048576 = 31457280 bytes.
constexpr std::uint64_t MIB = std::uint64_t{1} << 20;
constexpr std::uint64_t GIB = std::uint64_t{1} << 30;

// "Kind: value (count)" for each suggestion, so whole lists compare at once.
std::vector<std::string> describe(const std::vector<FilterSuggestion>& suggestions) {
    std::vector<std::string> out;
    for (const FilterSuggestion& s : suggestions) {
        // The bytes are left out of the line, so tests that care about an exact threshold or total
        // read the suggestion itself.
        out.push_back(std::string(chip_kind_name(chip_kind(s.chip))) + ": " +
                      criteria_text(s.chip) + " (" + std::to_string(s.count) + ")");
    }
    return out;
}

// The inputs of one build together with the two values it writes. Designated initializers must
// follow the order of the fields here, so moving a field breaks the tests that name it before or
// after its neighbours.
struct Editor {
    std::string query{};
    std::vector<FilterChip> chips{};
    std::optional<std::size_t> editing{};
    std::vector<ViewItem> items{};
    std::vector<Drive> drives{};
    std::vector<FilterSuggestion> suggestions{};
    std::optional<std::size_t> highlighted{};

    // The highlight goes in as well as out: the value left by the last build, or set by the test,
    // is adjusted to the new list.
    std::vector<std::string> build() {
        build_filter_suggestions({.query = query,
                                  .chips = chips,
                                  .editing_chip = editing,
                                  .items = items,
                                  .drives = drives},
                                 suggestions, highlighted);
        return describe(suggestions);
    }
};

using Lines = std::vector<std::string>;

Drive drive(const std::string& mount) {
    Drive d;
    d.mount = mount;
    return d;
}

// Each find serves several counts. The first is suggested, the third needs a check, the fourth is
// global and the other two fall to the active projects. Idle days of 100, 10, 3, none and 0 put
// two finds past a week and one past a month; sizes of 2 GiB and 600, 50, 20 and 5 MiB put two
// past 500 MB and one past 1 GB. Changing a value here can shift the expected counts of many
// tests.
std::vector<ViewItem> sample_items() {
    return view_items({
        {.path = "/p/shop/node_modules",
         .label = "Node.js",
         .size = 2 * GIB,
         .idle_days = 100,
         .suggested = true},
        {.path = "/p/shop/target",
         .category = Category::Build,
         .label = "Rust",
         .size = 600 * MIB,
         .idle_days = 10},
        {.path = "/p/maven-app/target",
         .category = Category::Build,
         .label = "Maven",
         .size = 50 * MIB,
         .idle_days = 3,
         .review = true},
        {.path = "/h/.m2/repository",
         .category = Category::Global,
         .label = "Maven",
         .size = 20 * MIB},
        {.path = "/Volumes/Data/web/node_modules",
         .label = "Node.js",
         .size = 5 * MIB,
         .idle_days = 0},
    });
}

TEST(BuildFilterSuggestions, EmptyQueryOffersEveryFilterThatLeavesItems) {
    // /Volumes/Empty holds no find and is left out. The root drive counts all five finds,
    // including the one under /Volumes/Data, so one find can count for two drives.
    Editor e{.items = sample_items(),
             .drives = {drive("/"), drive("/Volumes/Data"), drive("/Volumes/Empty")}};
    EXPECT_EQ(e.build(), (Lines{
                             "Section: Suggested (1)",
                             "Section: Check before clearing (1)",
                             "Section: Active projects (2)",
                             "Section: Caches and installers (1)",
                             "Language: Maven (2)",
                             "Language: Node.js (2)",
                             "Language: Rust (1)",
                             "Type: Dependencies (2)",
                             "Type: Build output (2)",
                             "Type: Package cache (1)",
                             "Last used: Idle over 1 week (2)",
                             "Last used: Idle over 1 month (1)",
                             "Last used: Idle over 3 months (1)",
                             "Size: Over 100 MB (2)",
                             "Size: Over 500 MB (2)",
                             "Size: Over 1 GB (1)",
                             "Drive: / (5)",
                             "Drive: /Volumes/Data (1)",
                             "Project: maven-app (1)",
                             "Project: shop (2)",
                             "Project: web (1)",
                         }));
    // Building the list does not pick a row by itself: a highlight that was unset stays unset.
    EXPECT_EQ(e.highlighted, std::nullopt);
}

TEST(BuildFilterSuggestions, NoProjectChipForAFindWithoutAProjectFolder) {
    // The first path has no folder above node_modules to name a project after; the second has
    // shop.
    Editor e{.items = view_items({{.path = "/node_modules", .size = 5 * MIB},
                                  {.path = "/p/shop/node_modules", .size = 5 * MIB}})};
    Lines projects;
    for (const std::string& line : e.build()) {
        if (line.starts_with("Project:")) projects.push_back(line);
    }
    EXPECT_EQ(projects, Lines{"Project: shop (1)"});
    // Typing the kind's name brings up project filters by kind, where a nameless one would show as
    // an empty value.
    e.query = "project";
    for (const std::string& line : e.build()) EXPECT_NE(line, "Project:  (1)");
}

TEST(BuildFilterSuggestions, TypedSizeWithNothingToCount) {
    // Filters made from the typed text stay in the list at a count of zero, here with no items at
    // all, whereas the ready-made ones drop out when they match nothing.
    Editor e{.query = "2gb"};
    EXPECT_EQ(e.build(), (Lines{"Text: \u201C2gb\u201D (0)", "Size: Over 2 GB (0)"}));
    EXPECT_EQ(std::get<BySize>(e.suggestions[1].chip).bytes, 2 * GIB);
}

TEST(BuildFilterSuggestions, BareNumberOffersAgeThenSize) {
    // The spaces around the number are trimmed. A number without a unit is read both ways: as 30
    // days, which only the find idle for 100 days passes, and as 30 MB, which the finds of 2 GiB,
    // 600 MiB and 50 MiB pass.
    Editor e{.query = " 30 ", .items = sample_items()};
    EXPECT_EQ(e.build(), (Lines{"Text: \u201C30\u201D (0)", "Last used: Idle over 1 month (1)",
                                "Size: Over 30 MB (3)"}));
    EXPECT_EQ(std::get<BySize>(e.suggestions[2].chip).bytes, 31457280u);
}

TEST(BuildFilterSuggestions, ParsedWeekReplacesTheEqualPreset) {
    // One week parses to the same filter as the ready-made one, so it must show once, not twice.
    Editor e{.query = "1 week", .items = sample_items()};
    EXPECT_EQ(e.build(),
              (Lines{"Text: \u201C1 week\u201D (0)", "Last used: Idle over 1 week (2)"}));
}

TEST(BuildFilterSuggestions, TypedTextMatchesValuesAndKindNamesAndSortsByPrefix) {
    // The text row comes first, ahead of the filters whose value or kind matches.
    Editor e{.query = "Maven", .items = sample_items()};
    EXPECT_EQ(e.build(), (Lines{"Text: \u201CMaven\u201D (2)", "Language: Maven (2)",
                                "Project: maven-app (1)"}));

    // No find contains this text, but it begins the kind name "Language", so every language is
    // offered.
    e.query = "lang";
    EXPECT_EQ(e.build(), (Lines{"Text: \u201Clang\u201D (0)", "Language: Maven (2)",
                                "Language: Node.js (2)", "Language: Rust (1)"}));

    // "Project: shop" starts with the text, "Section: Suggested" only contains it.
    e.query = "s";
    const Lines lines = e.build();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Text: \u201Cs\u201D (4)");
    // A line that is not in the list gets the index lines.size(), so a missing line on the left
    // side of a comparison below fails it.
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Section: Suggested (1)"), at("Section: Check before clearing (1)"));
    EXPECT_LT(at("Project: shop (2)"), at("Section: Active projects (2)"));
    EXPECT_LT(at("Size: Over 100 MB (2)"), at("Section: Active projects (2)"));  // sizes never miss
}

TEST(BuildFilterSuggestions, OnlySpacesCountAsNothingTyped) {
    // U+3000 is the wide space of East Asian text. Trimming has to know it too, or a text row
    // would come first instead of the sections.
    Editor e{.query = " \u3000 ", .items = sample_items()};
    const Lines lines = e.build();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Section: Suggested (1)");
}

TEST(BuildFilterSuggestions, EditingKeepsToTheEditedKind) {
    // While a chip is edited, only filters of its kind are offered: no text row appears, nor the
    // age that a bare number gives otherwise.
    Editor e{.query = "500",
             .chips = {ByLanguage{"Rust"}, BySize{GIB}},
             .editing = 1,
             .items = sample_items()};
    // The parsed 500 MiB, which the equal preset does not repeat; counted against the other
    // chips only (the Rust chip), not against the size chip being replaced.
    EXPECT_EQ(e.build(), (Lines{"Size: Over 500 MB (1)"}));
    EXPECT_EQ(std::get<BySize>(e.suggestions[0].chip).bytes, 500 * MIB);

    e.query.clear();
    e.chips = {ByLanguage{"Node.js"}};
    e.editing = 0;
    // The edited chip's own value stays on offer and moves to the front; the others keep their
    // alphabetical order. It is the only chip, so the counts run over all items.
    EXPECT_EQ(e.build(),
              (Lines{"Language: Node.js (2)", "Language: Maven (2)", "Language: Rust (1)"}));

    e.query = "node";
    e.chips = {ByText{"web"}};
    // A text chip being edited offers just the typed text. Counted without the "web" chip it
    // replaces, it finds both Node.js items; with that chip still applied only one would remain.
    EXPECT_EQ(e.build(), (Lines{"Text: \u201Cnode\u201D (2)"}));

    // An index past the end is no edit.
    e.query.clear();
    e.chips = {ByLanguage{"Node.js"}};
    e.editing = 5;
    const Lines lines = e.build();
    // With no edit under way the Node.js chip is simply active, so its value is not offered again.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Language: Node.js (2)"), 0);
    EXPECT_EQ(lines[0], "Section: Suggested (1)");
}

TEST(BuildFilterSuggestions, ActiveChipsAreNotOfferedAndTheirKindWidens) {
    // The text row must hold together with the Node.js chip, and no Node.js find contains "maven",
    // so it counts 0. A second language is an alternative to the first: two Node.js finds and two
    // Maven ones make 4. The maven-app project would leave nothing beside the Node.js chip and is
    // not offered.
    Editor e{.query = "maven", .chips = {ByLanguage{"Node.js"}}, .items = sample_items()};
    EXPECT_EQ(e.build(), (Lines{"Text: \u201Cmaven\u201D (0)", "Language: Maven (4)"}));
    // The bytes widen with the count and cover the finds of both languages, not just those the new
    // chip adds.
    EXPECT_EQ(e.suggestions[1].bytes, 2 * GIB + 5 * MIB + 50 * MIB + 20 * MIB);
}

TEST(BuildFilterSuggestions, HighlightStaysInsideTheList) {
    // The list has three rows, so 7 is pulled back to the last index, 2. An index already inside,
    // such as 1, is kept, and an empty list has no valid index, so the highlight is unset.
    Editor e{.query = "maven", .items = sample_items(), .highlighted = 7};
    e.build();
    EXPECT_EQ(e.highlighted, 2u);
    e.highlighted = 1;
    e.build();
    EXPECT_EQ(e.highlighted, 1u);
    e.query.clear();
    e.items.clear();
    e.highlighted = 0;
    EXPECT_EQ(e.build(), Lines{});
    EXPECT_EQ(e.highlighted, std::nullopt);
}

TEST(MissesQueryPrefix, AgeAndSizeNeverMiss) {
    // Ages and sizes never miss because they are parsed from what was typed rather than matched by
    // their wording.
    EXPECT_FALSE(misses_query_prefix("zz", BySize{GIB}));
    EXPECT_FALSE(misses_query_prefix("zz", ByLastUsed{7}));
    EXPECT_FALSE(misses_query_prefix("mav", ByLanguage{"Maven"}));
    EXPECT_TRUE(misses_query_prefix("ven", ByLanguage{"Maven"}));
    // A text chip is compared with its quotation mark, as its label shows it; case makes no
    // difference.
    EXPECT_FALSE(misses_query_prefix("\u201Cno", ByText{"Node"}));

    std::vector<FilterSuggestion> list = {
        {ByProject{"a-maven"}}, {ByLanguage{"Maven"}}, {ByProject{"maven-b"}}, {BySize{1}}};
    // Only rows that miss the prefix move, and they go to the end. The rest keep their given
    // order: Maven, maven-b and the size stay in sequence, and a-maven drops from first to last.
    sort_suggestions("maven", list);
    EXPECT_EQ(describe(list), (Lines{"Language: Maven (0)", "Project: maven-b (0)",
                                     "Size: Over 1 MB (0)", "Project: a-maven (0)"}));
}

// The counts of every suggestion must equal the plain count against the other chips, whatever
// the mix of chips, items and typed text.
TEST(BuildFilterSuggestions, CountsAgreeWithCountMatchesWith) {
    // A fixed seed repeats the same rounds on each run of a build, so the round number in a
    // failure message is enough to find the case again.
    std::mt19937 random(7);
    // The argument must be above zero, since it is a divisor; the calls below pass fixed sizes or
    // check for an empty list first.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::string projects[] = {"shop", "web", "api", "maven-app", "Ünïcode", "app"};
    const std::string labels[] = {"Node.js", "Rust", "Maven", "Python"};
    // One root is the beginning of another's name, so a drive filter that compared bare characters
    // would take /Volumes/Database for part of /Volumes/Data.
    const std::string roots[] = {"/p", "/Volumes/Data", "/Volumes/Database"};
    // Several kinds appear more than once, so a draw can hold chips that widen each other, and
    // even the same chip twice.
    const std::vector<FilterChip> chip_pool = {ByText{"app"},
                                               ByText{"o"},
                                               ByText{"node modules"},
                                               BySection{ResultGroup::Suggested},
                                               BySection{ResultGroup::ActiveProjects},
                                               ByLanguage{"Rust"},
                                               ByLanguage{"Node.js"},
                                               ByType{Category::Build},
                                               ByType{Category::Global},
                                               ByLastUsed{30},
                                               ByLastUsed{1},
                                               BySize{100 * MIB},
                                               BySize{5},
                                               ByDrive{"/Volumes/Data"},
                                               ByDrive{"/p/"},
                                               ByProject{"shop"},
                                               ByProject{"web"}};
    const std::string queries[] = {"", "a", "30", "node", "1gb", "maven", "ünï", "drive"};
    for (int round = 0; round < 200; ++round) {
        Editor e;
        // Can be 0, which covers an empty list.
        const std::size_t count = pick(40);
        for (std::size_t i = 0; i < count; ++i) {
            const auto category = CATEGORIES[pick(CATEGORIES.size())];
            const std::string path =
                roots[pick(3)] + "/" + projects[pick(6)] + "/dir" + std::to_string(pick(3));
            std::optional<std::uint64_t> idle;
            // About one find in four keeps no idle time, which is different from being idle for 0
            // days.
            if (pick(4) != 0) idle = pick(400);
            // Sizes are 0, 80 or 160 MiB plus 0 to 9 bytes, so they fall on both sides of the 100
            // MiB chip and, among the smallest, of the 5 byte chip.
            e.items.push_back(testing::view_item({.path = path,
                                                  .category = category,
                                                  .label = labels[pick(4)],
                                                  .size = pick(3) * 80 * MIB + pick(10),
                                                  .idle_days = idle,
                                                  .suggested = pick(3) == 0,
                                                  .review = pick(4) == 0}));
        }
        const std::size_t chips = pick(5);
        for (std::size_t i = 0; i < chips; ++i)
            e.chips.push_back(chip_pool[pick(chip_pool.size())]);
        if (!e.chips.empty() && pick(2) == 0) e.editing = pick(e.chips.size());
        e.query = queries[pick(std::size(queries))];
        e.drives = {drive("/"), drive("/Volumes/Data")};
        e.build();

        std::vector<FilterChip> others;
        for (std::size_t i = 0; i < e.chips.size(); ++i) {
            // An unset optional is unequal to every index, so all chips are kept when none is
            // edited.
            if (i != e.editing) others.push_back(e.chips[i]);
        }
        for (const FilterSuggestion& s : e.suggestions) {
            // Counting one suggestion at a time is the plain reference. Bytes are compared too,
            // because two different sets of finds can have the same count.
            const MatchTotals expected = count_matches_with(others, s.chip, e.items);
            EXPECT_EQ(s.count, expected.count) << round << " " << criteria_text(s.chip);
            EXPECT_EQ(s.bytes, expected.bytes) << round << " " << criteria_text(s.chip);
        }
    }
}

// The items' search texts are searched together: typed text that would run on from the end of
// one find's text into the start of the next, in the list's order, is in neither.
TEST(FilterSuggestions, TypedTextIsNotFoundAcrossTwoFinds) {
    Editor e;
    // "... dependencies" then "sx ...": "ssx" only where the texts meet.
    e.items = view_items({{.path = "/p/ab/node_modules", .size = 2 * MIB},
                          {.path = "/p/sx/node_modules", .size = MIB}});
    e.query = "ssx";
    EXPECT_EQ(e.build(), (Lines{"Text: \u201Cssx\u201D (0)"}));
    // This text lies wholly inside the second find's own search text, so it still counts once.
    e.query = "sx node";
    EXPECT_EQ(e.build().front(), "Text: \u201Csx node\u201D (1)");
}

}  // namespace
}  // namespace vornix

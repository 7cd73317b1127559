/*
 * Checks how one filter chip is worded, compared and matched against a scan result, and then how a
 * whole list of chips is combined and counted. The tests climb from criteria_text and
 * filter_chips_equal, which need only chips, to chip_matches for one chip on one item, and on to
 * ChipFilter, passes_chips and count_matches_with for lists. A ViewItem carries precomputed keys
 * beside its ScanItem, so several tests hold the cached route against the uncached one or against
 * the definition of each key. The tests share no mutable state, so their order does not matter.
 */
#include "view/filter_chip.hpp"

#include <gtest/gtest.h>

#include "common/path.hpp"
#include "common/unicode_text.hpp"
#include "view/chip_filter.hpp"
#include "view/item_names.hpp"
#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::scan_item;
using testing::view_item;
using testing::view_items;

// The shift is done in 64 bits so that products such as 3 * GIB, which is 3221225472, do not
// overflow int.
constexpr std::uint64_t GIB = std::uint64_t{1} << 30;

// An age is worded in the largest unit that divides it evenly: 90 days is 3 months, while 45 is
// not a multiple of 30 and stays in days. Zero divides by everything, so it has its own case to
// pin it to days.
TEST(CriteriaText, ShowsEachKindsValue) {
    struct Case {
        FilterChip chip;
        std::string text;
    };
    // Sizes use binary units. A whole number of GiB has no decimals, and other sizes from 1 GiB up
    // get one, so GIB + 1 reads 1.0. Below that the text is in whole MB, rounded down (GIB - 1
    // gives 1023) but never under 1, which is why 300000 and 0 read the same. The drive with the
    // byte FF is not valid UTF-8 and must come out with the replacement character.
    const Case cases[] = {
        {ByText{"Node app"}, "\u201CNode app\u201D"},
        {BySection{ResultGroup::CheckBeforeClearing}, "Check before clearing"},
        {ByLanguage{"Node.js"}, "Node.js"},
        {ByType{Category::Global}, "Package cache"},
        {ByType{Category::Deps}, "Dependencies"},
        {ByLastUsed{1}, "Idle over 1 day"},
        {ByLastUsed{30}, "Idle over 1 month"},
        {ByLastUsed{90}, "Idle over 3 months"},
        {ByLastUsed{45}, "Idle over 45 days"},
        {ByLastUsed{0}, "Idle over 0 days"},
        {BySize{104857600}, "Over 100 MB"},
        {BySize{GIB}, "Over 1 GB"},
        {BySize{3221225472}, "Over 3 GB"},
        {BySize{1610612736}, "Over 1.5 GB"},
        {BySize{GIB + 1}, "Over 1.0 GB"},
        {BySize{300000}, "Over 1 MB"},
        {BySize{0}, "Over 1 MB"},
        {BySize{2097152}, "Over 2 MB"},
        {BySize{GIB - 1}, "Over 1023 MB"},
        {ByDrive{"/Volumes/\xFF"}, "/Volumes/\uFFFD"},
        {ByProject{"shop"}, "shop"},
    };
    for (const Case& c : cases) EXPECT_EQ(criteria_text(c.chip), c.text);
}

// Equality needs the same kind as well as the same value, so the number 7 as an age differs from 7
// as a size.
TEST(FilterChipsEqual, SameKindAndValue) {
    // Drives compare by path component: trailing slashes, doubled slashes and "." components make
    // no difference.
    EXPECT_TRUE(filter_chips_equal(ByDrive{"/Volumes/X"}, ByDrive{"/Volumes/X/"}));
    EXPECT_TRUE(filter_chips_equal(ByDrive{"/Volumes//X/."}, ByDrive{"/Volumes/X"}));
    // X is a string prefix of XY but a different component.
    EXPECT_FALSE(filter_chips_equal(ByDrive{"/Volumes/X"}, ByDrive{"/Volumes/XY"}));
    EXPECT_TRUE(filter_chips_equal(ByText{"app"}, ByText{"app"}));
    // Equality keeps case even though text matching folds it, so these remain two distinct chips.
    EXPECT_FALSE(filter_chips_equal(ByText{"app"}, ByText{"App"}));
    EXPECT_FALSE(filter_chips_equal(ByText{"app"}, ByProject{"app"}));
    EXPECT_FALSE(filter_chips_equal(ByLastUsed{7}, BySize{7}));
    EXPECT_TRUE(filter_chips_equal(BySize{7}, BySize{7}));
    EXPECT_FALSE(filter_chips_equal(BySection{ResultGroup::Suggested},
                                    BySection{ResultGroup::ActiveProjects}));
    EXPECT_TRUE(filter_chips_equal(ByLanguage{"Rust"}, ByLanguage{"Rust"}));
}

// The query is split at whitespace and each word must occur somewhere in the lower-cased project,
// name, label and type name. Word order is free: "s app" passes because "s" and "app" are each
// found, though never in that sequence.
TEST(ChipMatches, TextSearchesProjectNameLabelAndTypeWithCaseFolded) {
    const ScanItem item = scan_item({.path = "/code/app/node_modules", .label = "Node.js"});
    struct Case {
        std::string text;
        bool passes;
    };
    // A query without words passes everything. "code" fails because it is only a folder above the
    // project, and U+3000 separates words just as an ASCII space does.
    const Case cases[] = {
        {"node app", true},   {"NODE", true},
        {"node xyz", false},  {"   ", true},
        {"", true},           {"dependencies", true},
        {"code", false},      {"s app", true},
        {"p\u3000nod", true}, {"app node_modules node.js", true},
    };
    for (const Case& c : cases) EXPECT_EQ(chip_matches(ByText{c.text}, item), c.passes) << c.text;

    // The path beyond the project and the note are not searched.
    ScanItem noted = item;
    noted.note = "zebra";
    EXPECT_FALSE(chip_matches(ByText{"zebra"}, noted));

    // U+0130 lower-cases to two code points, "i" and U+0307. Query and item must go through the
    // same full mapping, or the two spellings below would not find the same item.
    const ScanItem cache =
        scan_item({.path = "/h/.cache/\u0130ZMIR", .category = Category::Global, .label = "pip"});
    EXPECT_TRUE(chip_matches(ByText{"i\u0307zmir"}, cache));
    EXPECT_TRUE(chip_matches(ByText{"\u0130zmir package"}, cache));
}

TEST(ChipMatches, OtherKinds) {
    const ScanItem aged = scan_item({.path = "/Volumes/Data/src/web/target",
                                     .category = Category::Build,
                                     .label = "Rust",
                                     .size = 2 * GIB,
                                     .idle_days = 1});
    // This item has no idle time, and its drive name begins with the other item's drive name.
    const ScanItem no_age = scan_item(
        {.path = "/Volumes/Database/app/target", .category = Category::Build, .label = "Rust"});
    // Age and size thresholds are inclusive despite the word "over": one idle day passes 1 and
    // fails 2, and exactly 2 GiB passes 2 * GIB but not one byte more.
    EXPECT_TRUE(chip_matches(ByLastUsed{1}, aged));
    EXPECT_FALSE(chip_matches(ByLastUsed{2}, aged));
    // An unknown age fails the age chip instead of counting as old.
    EXPECT_FALSE(chip_matches(ByLastUsed{1}, no_age));
    EXPECT_TRUE(chip_matches(BySize{2 * GIB}, aged));
    EXPECT_FALSE(chip_matches(BySize{2 * GIB + 1}, aged));
    EXPECT_TRUE(chip_matches(ByDrive{"/Volumes/Data"}, aged));
    // "/Volumes/Database" starts with the characters of "/Volumes/Data", so a plain string prefix
    // test would wrongly accept it.
    EXPECT_FALSE(chip_matches(ByDrive{"/Volumes/Data"}, no_age));
    EXPECT_TRUE(chip_matches(ByDrive{"/"}, no_age));
    EXPECT_TRUE(chip_matches(ByLanguage{"Rust"}, aged));
    // Language and project chips compare exactly, unlike text chips, which fold case.
    EXPECT_FALSE(chip_matches(ByLanguage{"rust"}, aged));
    EXPECT_TRUE(chip_matches(ByType{Category::Build}, aged));
    EXPECT_FALSE(chip_matches(ByType{Category::Deps}, aged));
    // The item sets neither suggested nor review and is not a cache, which puts it among the
    // active projects.
    EXPECT_TRUE(chip_matches(BySection{ResultGroup::ActiveProjects}, aged));
    EXPECT_TRUE(chip_matches(ByProject{"web"}, aged));
    EXPECT_FALSE(chip_matches(ByProject{"Web"}, aged));

    // A cache's project part is its own name, but project chips never pass it.
    const ScanItem global = scan_item({.path = "/h/.gradle", .category = Category::Global});
    EXPECT_FALSE(chip_matches(ByProject{".gradle"}, global));
}

// A kind without chips passes every item; a kind with chips passes when one of them does (every
// one, for text).
TEST(ChipFilter, KindMaskHasABitPerKind) {
    const ViewItem item =
        view_item({.path = "/w/web/node_modules", .label = "Node.js", .size = 10});
    // A kind's bit position is its enum value, so reordering ChipKind moves the bits but the
    // expectations below still hold.
    const auto bit = [](ChipKind kind) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(kind));
    };
    EXPECT_EQ(ChipFilter({}).kind_mask(item), ChipFilter::ALL_KINDS);
    // The item is Node.js with size 10. One of the two languages fits, so that bit stays set; 11
    // is above 10, which clears the size bit; "web" is found but "zzz" is not, and one failing
    // text is enough to clear the text bit.
    const std::vector<FilterChip> chips = {ByLanguage{"Rust"}, ByLanguage{"Node.js"}, BySize{11},
                                           ByText{"web"}, ByText{"zzz"}};
    // The operands of & and ~ are promoted to int, so the result is cast back to the 8-bit type
    // before comparing.
    EXPECT_EQ(ChipFilter(chips).kind_mask(item),
              static_cast<std::uint8_t>(ChipFilter::ALL_KINDS & ~bit(ChipKind::BySize) &
                                        ~bit(ChipKind::ByText)));
}

// Keys too long to be kept inside the item are kept aside and read the same.
TEST(ItemKeys, LongTextsMatchLikeShortOnes) {
    const std::string project(300, 'q');
    const std::string path = "/Volumes/Data/" + project + "/node_modules";
    const ViewItem item = view_item({.path = path, .label = "Node.js"});
    EXPECT_EQ(item.keys.project(), project);
    EXPECT_EQ(item.keys.label(), "Node.js");
    EXPECT_EQ(item.keys.path_key(), path_prefix_key(path));
    // Only the search text is lower-cased; project and label keep their case because their chips
    // compare exactly.
    EXPECT_EQ(item.keys.search_text(), project + " node_modules node.js dependencies");
    // The three chips read three different keys: search text, project and path.
    const std::vector<FilterChip> chips = {ByText{"QQQ NODE"}, ByProject{project},
                                           ByDrive{"/Volumes/Data"}};
    EXPECT_TRUE(passes_chips(chips, item));
    // Keys kept aside must survive copying, so the copy has to read the same text as its source.
    const ViewItem copy = item;
    EXPECT_EQ(copy.keys.search_text(), item.keys.search_text());
}

// Each key is what its definition gives, wherever the parts stop fitting inside the item.
TEST(ItemKeys, EachPartIsItsDefinition) {
    const std::string long_name(150, 'N');
    // The specs vary what can go wrong: non-ASCII case folding, a long project, a long name, a
    // path with "." and doubled slashes, a path with nothing above the item's own folder, and an
    // empty path.
    const testing::ItemSpec specs[] = {
        {.path = "/w/My-App/node_modules", .label = "Node.js"},
        {.path = "/w/ÖL Σ/DerivedData", .category = Category::Build, .label = "Xcode"},
        {.path = "/h/Library/Caches/İstanbul", .category = Category::Global, .label = "Yarn"},
        {.path = "/w/" + long_name + "/target", .category = Category::Build, .label = "Rust"},
        {.path = "/w/app/" + long_name, .label = "PHP"},  // only the path key spills
        {.path = "relative/./x//vendor", .label = "PHP"},
        {.path = "/node_modules"},
        {.path = ""},
    };
    for (const testing::ItemSpec& spec : specs) {
        SCOPED_TRACE(spec.path);
        const ViewItem item = view_item(spec);
        const std::string project = project_and_name(item.item).first;
        EXPECT_EQ(item.keys.project(), project);
        EXPECT_EQ(item.keys.label(), item.item.label);
        // The four parts are joined with single spaces even when one is empty, so an empty project
        // leaves a leading space that the cached text must have too.
        EXPECT_EQ(item.keys.search_text(),
                  unicode_lower(project + " " + item.item.name + " " + item.item.label + " " +
                                std::string(type_name(item.item.category))));
        EXPECT_EQ(item.keys.path_key(), path_prefix_key(item.item.path));
        // The hashes cover the original text, not the lower-cased one, and must equal std::hash of
        // a string_view so that a chip's value can be hashed separately and compared.
        EXPECT_EQ(item.keys.project_hash(), std::hash<std::string_view>{}(project));
        EXPECT_EQ(item.keys.label_hash(), std::hash<std::string_view>{}(item.item.label));
    }
}

// The prefix test on cached keys must agree with the component-wise comparison.
TEST(PathKey, PrefixOfKeysIsPrefixOfComponents) {
    // Each path is tried as a prefix of every path including itself, 15 by 15 pairs.
    const std::string paths[] = {"/",
                                 "",
                                 "/Volumes",
                                 "/Volumes/",
                                 "/Volumes/Data",
                                 "/Volumes/Database",
                                 "/Volumes//Data/./src",
                                 "Volumes/Data",
                                 "./Volumes",
                                 ".",
                                 "..",
                                 "/..",
                                 "/a/../b",
                                 "//",
                                 "/Volumes/Data/src/x"};
    for (const std::string& path : paths) {
        for (const std::string& prefix : paths) {
            // The keys are compared as plain characters, so a key must mark where a component
            // ends. Without that, "/Volumes/Data" would count as a prefix of "/Volumes/Database".
            EXPECT_EQ(path_prefix_key(path).starts_with(path_prefix_key(prefix)),
                      path_starts_with(path, prefix))
                << path << " / " << prefix;
        }
    }
}

TEST(PassesChips, KindsAndCombine) {
    const auto items = view_items({
        {.path = "/p/app/node_modules", .label = "Node.js", .size = 2 * GIB},
        {.path = "/p/web/node_modules", .label = "Node.js", .size = 10},
        {.path = "/p/app/target", .category = Category::Build, .label = "Rust", .size = GIB},
        {.path = "/p/web/vendor", .label = "PHP", .size = 3 * GIB},
        {.path = "/p/appweb/target", .category = Category::Build, .label = "Rust", .size = 5},
    });
    // Returns the indices of the items that pass, and checks on the way that the cached and
    // uncached overloads agree for each one.
    const auto passing = [&](const std::vector<FilterChip>& chips) {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool passes = passes_chips(chips, items[i]);
            EXPECT_EQ(passes, passes_chips(chips, items[i].item)) << i;  // cached and uncached
            if (passes) out.push_back(i);
        }
        return out;
    };
    using Indices = std::vector<std::size_t>;
    EXPECT_EQ(passing({}), (Indices{0, 1, 2, 3, 4}));
    EXPECT_EQ(passing({ByLanguage{"Node.js"}, ByLanguage{"Rust"}}), (Indices{0, 1, 2, 4}));
    // Chips are grouped by kind, not by position, so the size chip may stand between the two
    // languages. Items 1 and 4 are too small, while item 2 is exactly 1 GiB and stays.
    EXPECT_EQ(passing({ByLanguage{"Node.js"}, BySize{GIB}, ByLanguage{"Rust"}}), (Indices{0, 2}));
    // Texts must all be found, so only "appweb" passes.
    EXPECT_EQ(passing({ByText{"app"}, ByText{"web"}}), (Indices{4}));
    EXPECT_EQ(passing({ByText{"app"}, ByText{"nothing"}}), Indices{});
    // Project names match whole, which leaves out "appweb" at index 4.
    EXPECT_EQ(passing({ByProject{"app"}, ByProject{"web"}}), (Indices{0, 1, 2, 3}));
}

TEST(CountMatchesWith, ExtraChipWidensItsKindOrNarrowsText) {
    // The sizes are chosen so that each expected byte total shows which items were counted.
    const auto items = view_items({
        {.path = "/p/alpha/node_modules", .size = 100, .suggested = true},
        {.path = "/p/beta/node_modules", .size = 20, .review = true},
        {.path = "/p/gamma/node_modules", .size = 3, .suggested = true},
        {.path = "/p/delta/node_modules", .size = 4},
    });
    using T = MatchTotals;
    // alpha and gamma are suggested: 100 + 3.
    EXPECT_EQ(count_matches_with({}, BySection{ResultGroup::Suggested}, items), (T{2, 103}));
    const std::vector<FilterChip> suggested = {BySection{ResultGroup::Suggested}};
    // A second section widens the first, adding beta's 20 to 103. delta has neither flag and stays
    // out.
    EXPECT_EQ(count_matches_with(suggested, BySection{ResultGroup::CheckBeforeClearing}, items),
              (T{3, 123}));
    // A text narrows instead: of the two suggested items only gamma contains "gam".
    EXPECT_EQ(count_matches_with(suggested, ByText{"gam"}, items), (T{1, 3}));
    EXPECT_EQ(count_matches_with(suggested, ByText{"zz"}, items), (T{0, 0}));
    EXPECT_EQ(count_matches_with({}, ByText{""}, std::vector<ViewItem>{}), (T{0, 0}));
}

}  // namespace
}  // namespace vornix

/*
 * Checks merging newly found items into a list kept in descending order of size, with the cursor
 * following its item. The shared helper computes the expected list with a plain stable sort and
 * compares it with what merge_by_size leaves behind, once with spare capacity and once without.
 * Fixed cases cover the edges, random lists cover ties, and the last test counts reallocations.
 * Paths serve as identities, so the order of items of equal size can be checked too.
 */
#include "view/item_merge.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "view_fixtures.hpp"

namespace vornix {
namespace {

using testing::view_item;

// Items named by their arrival, so that the order of equals shows.
std::vector<ViewItem> sized(const std::string& prefix, const std::vector<std::uint64_t>& sizes) {
    // The path is the prefix plus the position, such as /l0 or /n2. Different prefixes for listed
    // and incoming items keep the paths distinct, which finding the cursor's item by path depends
    // on.
    std::vector<ViewItem> out;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        out.push_back(view_item({.path = "/" + prefix + std::to_string(i), .size = sizes[i]}));
    return out;
}

std::vector<std::string> paths(const std::vector<ViewItem>& items) {
    std::vector<std::string> out;
    for (const ViewItem& item : items) out.push_back(item.item.path);
    return out;
}

// What the merge must give: a stable sort of the listed items followed by the new ones, and the
// cursor's item found again; whether the list has room for the new finds or must grow.
void expect_stable_sort_of_both(const std::vector<ViewItem>& listed,
                                const std::vector<ViewItem>& incoming,
                                std::optional<std::size_t> cursor) {
    // Listed items go in first, so the stable sort leaves them ahead of new ones of the same size.
    std::vector<ViewItem> expected = listed;
    expected.insert(expected.end(), incoming.begin(), incoming.end());
    std::stable_sort(expected.begin(), expected.end(), [](const ViewItem& a, const ViewItem& b) {
        return a.item.size > b.item.size;
    });
    // The cursor is remembered as a path because its index changes when larger items arrive. An
    // index past the end gives no path, and the merge must then drop the cursor.
    const std::optional<std::string> cursor_path =
        cursor && *cursor < listed.size() ? std::optional(listed[*cursor].item.path) : std::nullopt;

    for (const bool has_room : {true, false}) {
        SCOPED_TRACE(has_room ? "in place" : "growing");
        std::vector<ViewItem> items = listed;
        if (has_room) {
            items.reserve(listed.size() + incoming.size());
        } else {
            items.shrink_to_fit();
        }
        // The merge empties the incoming list and changes the cursor, so both passes start from
        // fresh copies.
        std::vector<ViewItem> arriving = incoming;
        std::optional<std::size_t> moved_cursor = cursor;
        merge_by_size(items, arriving, moved_cursor);
        EXPECT_EQ(paths(items), paths(expected));
        EXPECT_TRUE(arriving.empty());
        for (const ViewItem& item : items) {
            // Each item carries keys derived from its path. Computing the key again shows that
            // they travelled together when the items were moved.
            EXPECT_EQ(item.keys.path_key(), path_prefix_key(item.item.path)) << item.item.path;
        }
        // A mismatch has to end the helper here, because the next lines read through both
        // optionals.
        ASSERT_EQ(moved_cursor.has_value(), cursor_path.has_value());
        if (moved_cursor) {
            EXPECT_EQ(items[*moved_cursor].item.path, *cursor_path);
        }
    }
}

TEST(MergeBySize, Cases) {
    struct Case {
        std::vector<std::uint64_t> listed;
        std::vector<std::uint64_t> incoming;
        std::optional<std::size_t> cursor;
    };
    // In the case of new equals, the result is l0 l1 n0 n2 l2 l3 n1, so the cursor on l3 moves
    // from index 3 to 5. Incoming sizes are often unsorted, since the merge has to order them
    // itself.
    const Case cases[] = {
        {{}, {3, 1, 2}, std::nullopt},       // an empty list
        {{5, 4}, {}, 1},                     // nothing new
        {{9, 8, 7}, {1, 2}, 2},              // all behind the list: nothing listed moves
        {{3, 2, 1}, {9, 8}, 0},              // all ahead: everything listed moves
        {{5, 5, 3, 3}, {5, 3, 5}, 3},        // new equals follow listed ones
        {{8, 6, 4, 2}, {7, 5, 3, 1, 9}, 2},  // interleaved
        {{4, 4, 4}, {4, 4}, 1},              // all equal
        {{6, 5}, {1, 2, 3, 4, 7, 8}, 1},     // more arriving than listed
        {{3, 2}, {1}, 7},                    // a cursor naming no item is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.listed) + " + " +
                     ::testing::PrintToString(c.incoming));
        expect_stable_sort_of_both(sized("l", c.listed), sized("n", c.incoming), c.cursor);
    }
}

TEST(MergeBySize, RandomListsWithManyEquals) {
    // The fixed seed produces the same lists on every run, so a failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint64_t> listed(random() % 40);
        std::vector<std::uint64_t> incoming(random() % 40);
        // Just twelve possible sizes for up to 39 items make ties frequent.
        for (auto& size : listed) size = random() % 12;
        for (auto& size : incoming) size = random() % 12;
        // Sorting through reverse iterators gives descending order, which is how a listed vector
        // normally arrives.
        std::sort(listed.rbegin(), listed.rend());
        // The empty check must come first: a remainder by a size of zero is undefined. Otherwise
        // about one round in four has no cursor.
        const std::optional<std::size_t> cursor = listed.empty() || random() % 4 == 0
                                                      ? std::nullopt
                                                      : std::optional(random() % listed.size());
        SCOPED_TRACE(round);
        expect_stable_sort_of_both(sized("l", listed), sized("n", incoming), cursor);
    }
}

TEST(MergeBySize, AListOutOfOrderIsSortedWhole) {
    // The cursor starts on the item of size 1, which ends up last: 5, 5, 4, 3, 1 moves it from
    // index 0 to 4.
    expect_stable_sort_of_both(sized("l", {1, 5, 3}), sized("n", {4, 5}), 0);
}

TEST(MergeBySize, GrowsGeometrically) {
    std::vector<ViewItem> items = sized("l", {9});
    std::optional<std::size_t> cursor;
    std::size_t reallocations = 0;
    for (int poll = 0; poll < 64; ++poll) {
        const ViewItem* before = items.data();
        std::vector<ViewItem> incoming = sized("n" + std::to_string(poll) + "-", {1, 2});
        merge_by_size(items, incoming, cursor);
        // A changed buffer address counts as a reallocation.
        if (items.data() != before) ++reallocations;
    }
    EXPECT_EQ(items.size(), 129u);
    // Doubling from room for one item reaches 256 in eight steps, enough for 1 + 64 * 2 = 129
    // items. Growing to the exact size would reallocate on nearly every poll.
    EXPECT_LE(reallocations, 8u);
}

}  // namespace
}  // namespace vornix

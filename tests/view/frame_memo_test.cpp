// Frames that keep what they can from the frame before must end exactly where a frame made from
// nothing ends, whatever changed in between: here long random runs of the changes handlers and
// polls make, each frame checked against a fresh one.

#include "view/frame_memo.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "view/frame_stages.hpp"
#include "view_fixtures.hpp"

namespace vornix {
namespace {

constexpr std::uint64_t MIB = std::uint64_t{1} << 20;

std::vector<std::string> describe(const std::vector<FilterSuggestion>& suggestions) {
    std::vector<std::string> out;
    for (const FilterSuggestion& s : suggestions) {
        out.push_back(std::string(chip_kind_name(chip_kind(s.chip))) + " " + criteria_text(s.chip) +
                      " " + std::to_string(s.count) + " " + std::to_string(s.bytes));
    }
    return out;
}

// The main view's fields that frames read and write, with the memo it keeps.
struct World {
    std::vector<ViewItem> items;
    std::vector<FilterChip> chips;
    std::optional<std::size_t> editing;
    std::string query;
    std::vector<Drive> drives;
    bool search_mode = false;
    bool scanning = false;

    bool dark = false;
    std::vector<ListRow> rows;
    std::optional<std::size_t> cursor;
    std::vector<FilterSuggestion> suggestions;
    std::optional<std::size_t> highlighted;
    FrameMemo memo;

    FrameInputs inputs() const {
        return {.mode = "light",
                .appearance = WindowAppearance::Light,
                .items = items,
                .chips = chips,
                .search_mode = search_mode,
                .query = query,
                .editing_chip = editing,
                .drives = drives,
                .scanning = scanning};
    }
};

class Changes {
  public:
    explicit Changes(unsigned seed) : random_(seed) {}

    std::size_t pick(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }

    ViewItem item() {
        static const std::string projects[] = {"shop", "web", "api", "maven-app", "\u00DCn", "app"};
        static const std::string labels[] = {"Node.js", "Rust", "Maven", "npm"};
        static const std::string roots[] = {"/p", "/Volumes/Data", "/Volumes/Database"};
        std::optional<std::uint64_t> idle;
        if (pick(4) != 0) idle = pick(400);
        return testing::view_item(
            {.path = roots[pick(3)] + "/" + projects[pick(6)] + "/dir" + std::to_string(pick(3)),
             .category = CATEGORIES[pick(CATEGORIES.size())],
             .label = labels[pick(4)],
             .size = pick(3) * 40 * MIB + pick(10),
             .idle_days = idle,
             .suggested = pick(3) == 0,
             .review = pick(4) == 0});
    }

    FilterChip chip() {
        static const std::vector<FilterChip> pool = {ByText{"app"},
                                                     ByText{"o"},
                                                     ByText{"node modules"},
                                                     BySection{ResultGroup::Suggested},
                                                     ByLanguage{"Rust"},
                                                     ByLanguage{"Node.js"},
                                                     ByType{Category::Build},
                                                     ByLastUsed{30},
                                                     BySize{40 * MIB},
                                                     ByDrive{"/Volumes/Data"},
                                                     ByDrive{"/Volumes/Data/"},
                                                     ByProject{"shop"}};
        return pool[pick(pool.size())];
    }

    // One change of the kind a handler, a key or a poll makes between two frames.
    void apply(World& w) {
        static const std::string typed[] = {"a", "p", " ", "1", "g", "b", "\u00FC", "d"};
        switch (pick(15)) {
            case 0:
                w.query += typed[pick(std::size(typed))];
                break;
            case 1:
                if (!w.query.empty()) w.query.pop_back();
                break;
            case 2:
                w.query.clear();
                break;
            case 3:
                w.highlighted = pick(6);
                if (pick(4) == 0) w.highlighted.reset();
                break;
            case 4:
                w.cursor = pick(w.items.size() + 2);
                break;
            case 5:
                if (!w.items.empty()) w.items[pick(w.items.size())].checked ^= true;
                break;
            case 6:
                if (w.chips.size() < 4) w.chips.push_back(chip());
                break;
            case 7:
                if (!w.chips.empty()) w.chips.erase(w.chips.begin() + pick(w.chips.size()));
                break;
            case 8:
                w.editing = pick(w.chips.size() + 1);
                if (pick(3) == 0) w.editing.reset();
                break;
            case 9:
                w.search_mode = !w.search_mode;
                break;
            case 10: {
                // A poll: new finds, or cleared ones, in a list that may move.
                if (pick(2) == 0 || w.items.empty()) {
                    for (std::size_t n = pick(5) + 1; n > 0; --n) {
                        w.items.insert(w.items.begin() + pick(w.items.size() + 1), item());
                    }
                } else {
                    w.items.erase(w.items.begin() + pick(w.items.size()));
                }
                break;
            }
            case 11: {
                // The same finds, copied to another place, or two of them swapped.
                if (pick(2) == 0) {
                    std::vector<ViewItem> copy = w.items;
                    w.items = std::move(copy);
                } else if (w.items.size() >= 2) {
                    std::swap(w.items[pick(w.items.size())], w.items[pick(w.items.size())]);
                }
                break;
            }
            case 12: {
                static const std::string mounts[] = {"/", "/Volumes/Data", "/Volumes/Data/", "/p"};
                w.drives.resize(pick(4));
                for (Drive& drive : w.drives) drive.mount = mounts[pick(std::size(mounts))];
                break;
            }
            case 13:
                // A new scan: every find new.
                w.items.clear();
                for (std::size_t n = pick(30); n > 0; --n) w.items.push_back(item());
                break;
            case 14:
                w.scanning = !w.scanning;
                break;
        }
    }

  private:
    std::mt19937 random_;
};

TEST(FrameMemo, EveryFrameEndsAsAFrameMadeFromNothing) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        Changes changes(seed);
        World w;
        for (std::size_t n = changes.pick(30); n > 0; --n) w.items.push_back(changes.item());
        for (int step = 0; step < 200; ++step) {
            changes.apply(w);
            // A fresh frame from the same fields, as the frame before left them.
            bool dark = false;
            std::vector<ListRow> rows = w.rows;
            std::optional<std::size_t> cursor = w.cursor;
            std::vector<FilterSuggestion> suggestions = w.suggestions;
            std::optional<std::size_t> highlighted = w.highlighted;
            run_view_frame_stages(w.inputs(), {dark, rows, cursor, suggestions, highlighted});

            run_view_frame_stages(w.inputs(),
                                  {w.dark, w.rows, w.cursor, w.suggestions, w.highlighted}, w.memo);
            ASSERT_EQ(w.rows, rows) << "seed " << seed << " step " << step;
            ASSERT_EQ(w.cursor, cursor) << "seed " << seed << " step " << step;
            // Outside search mode the suggestions are not shown, and a settled list may write
            // those the editor opens with ahead of time; the next search frame checks them.
            if (!w.search_mode) continue;
            ASSERT_EQ(describe(w.suggestions), describe(suggestions))
                << "seed " << seed << " step " << step << " query \"" << w.query << "\"";
            ASSERT_EQ(w.highlighted, highlighted) << "seed " << seed << " step " << step;
        }
    }
}

// The scan's last finds usually come a poll before it ends; the list is readied for the editor
// in the frame where it ends all the same, and only once.
TEST(FrameMemo, AScanEndingWithoutNewFindsReadiesTheSuggestionsTheEditorOpensWith) {
    Changes changes(3);
    World w;
    for (int n = 0; n < 12; ++n) w.items.push_back(changes.item());
    const auto frame = [&] {
        run_view_frame_stages(w.inputs(), {w.dark, w.rows, w.cursor, w.suggestions, w.highlighted},
                              w.memo);
    };
    w.scanning = true;
    frame();
    EXPECT_TRUE(w.suggestions.empty());

    w.scanning = false;
    frame();
    const std::vector<FilterSuggestion> opening =
        testing::opening_suggestions(w.items, w.chips, w.drives);
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(describe(w.suggestions), describe(opening));

    const std::uint64_t lists = w.memo.suggestion_lists();
    w.cursor = 1;
    frame();
    EXPECT_EQ(w.memo.suggestion_lists(), lists);
}

}  // namespace
}  // namespace vornix

#include "view/item_merge.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace vornix {

namespace {

bool larger(const ViewItem& a, const ViewItem& b) {
    return a.item.size > b.item.size;
}

// The indices of `incoming` in the order of a stable sort by size; sorting indices rather than
// the records keeps the large records where they are until their one move.
std::vector<std::size_t> size_order(const std::vector<ViewItem>& incoming) {
    std::vector<std::size_t> order(incoming.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return larger(incoming[a], incoming[b]);
    });
    return order;
}

// The walk back over the list moves tens of megabytes: ask for the records a few steps ahead so
// that their cache misses overlap.
constexpr std::size_t PREFETCH_AHEAD = 6;

void prefetch_record(const ViewItem& item) {
    const auto* bytes = reinterpret_cast<const char*>(&item);
    for (std::size_t at = 0; at < sizeof(ViewItem); at += 64) __builtin_prefetch(bytes + at, 1);
}

void grow_for(std::vector<ViewItem>& items, std::size_t more) {
    const std::size_t wanted = items.size() + more;
    if (items.capacity() < wanted) items.reserve(std::max(wanted, 2 * items.capacity()));
}

// The rare list that is out of order (nothing in the application leaves one): one stable sort
// of everything.
void sort_everything(std::vector<ViewItem>& items, std::vector<ViewItem>& incoming,
                     std::optional<std::size_t>& cursor) {
    grow_for(items, incoming.size());
    std::move(incoming.begin(), incoming.end(), std::back_inserter(items));
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return larger(items[a], items[b]); });
    std::vector<ViewItem> sorted;
    sorted.reserve(items.capacity());
    std::optional<std::size_t> moved_cursor;
    for (const std::size_t from : order) {
        if (cursor == from) moved_cursor = sorted.size();
        sorted.push_back(std::move(items[from]));
    }
    items = std::move(sorted);
    cursor = moved_cursor;
}

}  // namespace

void merge_by_size(std::vector<ViewItem>& items, std::vector<ViewItem>& incoming,
                   std::optional<std::size_t>& cursor) {
    const std::size_t listed = items.size();
    if (cursor && *cursor >= listed) cursor.reset();
    if (incoming.empty()) return;
    if (!std::is_sorted(items.begin(), items.end(), larger)) {
        sort_everything(items, incoming, cursor);
        incoming.clear();
        return;
    }
    const std::vector<std::size_t> order = size_order(incoming);
    const std::size_t arriving = order.size();
    const auto next = [&](std::size_t j) -> ViewItem& { return incoming[order[j]]; };
    std::optional<std::size_t> moved_cursor;
    // Appends listed items [a, listed) and new finds [b, arriving), merged, to `out`, which has
    // room for them (so appending to `items` itself moves nothing else).
    const auto append_merged = [&](std::vector<ViewItem>& out, std::size_t a, std::size_t b) {
        while (a < listed || b < arriving) {
            if (b < arriving && (a == listed || larger(next(b), items[a]))) {
                out.push_back(std::move(next(b++)));
            } else {
                if (cursor == a) moved_cursor = out.size();
                out.push_back(std::move(items[a++]));
            }
        }
    };

    if (items.capacity() < listed + arriving) {
        // The list moves to a larger allocation anyway: merge straight into it.
        std::vector<ViewItem> merged;
        merged.reserve(std::max(listed + arriving, 2 * items.capacity()));
        append_merged(merged, 0, 0);
        items = std::move(merged);
        cursor = moved_cursor;
        incoming.clear();
        return;
    }

    // Whether, walking back from the end of the merged list, a new find comes next: it follows
    // its listed equals.
    const auto new_is_later = [&](std::size_t i, std::size_t j) {
        return i == 0 || !larger(next(j - 1), items[i - 1]);
    };
    // The last `arriving` places of the merged list lie beyond the listed items: find which
    // listed items [i, listed) and new finds [j, arriving) fill them, and append those.
    std::size_t i = listed;
    std::size_t j = arriving;
    for (std::size_t picked = 0; picked < arriving; ++picked) {
        if (j > 0 && new_is_later(i, j)) {
            --j;
        } else {
            --i;
        }
    }
    append_merged(items, i, j);
    // The rest, [0, i) with [0, j), fills [0, listed) from its end; the listed items ahead of
    // every new find stay where they are.
    for (std::size_t out = i + j; j > 0;) {
        --out;
        if (i > PREFETCH_AHEAD && out > PREFETCH_AHEAD) {
            prefetch_record(items[i - PREFETCH_AHEAD]);
            prefetch_record(items[out - PREFETCH_AHEAD]);
        }
        if (new_is_later(i, j)) {
            items[out] = std::move(next(--j));
        } else {
            if (cursor == --i) moved_cursor = out;
            items[out] = std::move(items[i]);
        }
    }
    if (moved_cursor) cursor = moved_cursor;
    incoming.clear();
}

}  // namespace vornix

#pragma once
// New finds joining the result list, which is kept in order of size, largest first. Main
// thread.

#include <cstddef>
#include <optional>
#include <vector>

#include "view/view_item.hpp"

namespace vornix {

// Moves `incoming` into `items` so that the list is what a stable sort by size of the listed
// items followed by the new ones gives: among equals the listed ones stay first. `cursor`, an
// index into `items`, follows its item (and is dropped when it names none). Leaves `incoming`
// empty.
//
// A poll adds a few thousand finds to a list of tens of thousands, so the list is merged in
// place from its end: every listed item moves at most once, those ahead of all new finds not
// at all, and the list grows geometrically rather than by exactly what arrived.
void merge_by_size(std::vector<ViewItem>& items, std::vector<ViewItem>& incoming,
                   std::optional<std::size_t>& cursor);

}  // namespace vornix

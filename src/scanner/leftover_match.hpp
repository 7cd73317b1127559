#pragma once
// What makes a subfolder a find, and the find it makes: the rule's markers and inner entries,
// the idle age read beside it, and the note and flags that age gives. Pure apart from the
// status calls relative to the open folder; any worker thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/path.hpp"
#include "scanner/dir_reader.hpp"
#include "scanner/leftover_rules.hpp"
#include "scanner/measure.hpp"
#include "scanner/scan_item.hpp"

namespace vornix {

// Whether `rule` holds for the subfolder `name` of the open folder `dir`, whose entries are
// `entries`: one of its markers lies beside it and every entry it needs lies inside it.
bool rule_holds_for(const LeftoverRule& rule, const DirReader& dir,
                    std::span<const std::string> entries, const std::string& name);

// Days since the newest change among the other entries beside `match`; none when there are none.
std::optional<std::uint64_t> idle_days_beside(const DirReader& dir, std::string_view match);

// The find of `rule` at `path` (last component `name`), with its note and flags; its identity
// is the caller's to set.
ScanItem leftover_find(const LeftoverRule& rule, std::string_view name, Path path,
                       std::optional<std::uint64_t> idle_days, const FolderSize& size);

}  // namespace vornix

#pragma once
// Whether finds lie under the kept paths of the settings: a path lies under a kept path when it
// begins with all of its components, so a kept path covers itself and "/w/app" does not cover
// "/w/apple". Pure; main thread.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/path.hpp"
#include "view/view_item.hpp"

namespace vornix {

// The kept paths prepared once for testing many items.
class KeptPaths {
  public:
    explicit KeptPaths(std::span<const Path> keep);

    bool covers(const ViewItem& item) const { return covers_key(item.keys.path_key()); }
    bool covers_path(std::string_view path) const { return covers_key(path_prefix_key(path)); }

  private:
    bool covers_key(std::string_view key) const;

    std::vector<std::string> keys_;
};

}  // namespace vornix

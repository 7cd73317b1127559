#pragma once
// The macOS tools the install runs, by absolute path. Production uses the defaults; tests put
// stand-in scripts in their place.

#include <string>

namespace vornix {

struct MacTools {
    std::string ditto = "/usr/bin/ditto";
    std::string codesign = "/usr/bin/codesign";
    std::string xattr = "/usr/bin/xattr";
};

}  // namespace vornix

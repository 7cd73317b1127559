#pragma once
// The seven fonts compiled into the executable, added to Qt's font database straight from the
// resource bytes (nothing is copied). Call once, on the main thread, after the application
// object exists.

#include <array>
#include <string_view>

#include "common/result.hpp"

namespace vornix {

// Resource paths, in the order they are added.
inline constexpr std::array<std::string_view, 7> BUNDLED_FONTS = {
    ":/vornix/fonts/IBMPlexSerif-Regular.woff", ":/vornix/fonts/IBMPlexSerif-Medium.woff",
    ":/vornix/fonts/Geist-Regular.ttf",         ":/vornix/fonts/Geist-Medium.ttf",
    ":/vornix/fonts/Geist-SemiBold.ttf",        ":/vornix/fonts/GeistMono-Regular.ttf",
    ":/vornix/fonts/GeistMono-Medium.ttf"};

inline constexpr std::string_view FONT_LOAD_ERROR = "could not load bundled fonts: {}\n";

// Adds every font; fails with the names of those the database refused. The ones it took stay.
Status load_bundled_fonts();

}  // namespace vornix

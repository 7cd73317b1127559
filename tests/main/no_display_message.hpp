#pragma once
// What window mode prints, whatever the reason, when no window can open.

namespace vornix::test {

inline constexpr char NO_DISPLAY_MESSAGE[] =
    "vornix: the window could not open: no display could be reached\n"
    "vornix: --scan and --auto-clean run without a display\n";

}  // namespace vornix::test

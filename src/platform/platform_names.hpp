#pragma once
// What the window calls this platform's keys and programs: the command key as a shortcut
// shows it with another key, and the file manager a find is revealed in. One record per
// platform; PLATFORM_NAMES is the one this build shows. Constants and pure functions; any
// thread.

#include <string>
#include <string_view>
#include <vector>

namespace vornix {

struct PlatformNames {
    std::string_view command_key{};  // "⌘" or "Ctrl"
    std::string_view joiner{};       // between the command key and the key: " " or "+"
    // A shortcut action shows the command key and the key as two badges ("⌘" "K"), or the
    // whole shortcut as one ("Ctrl+K").
    bool separate_badges = false;
    std::string_view file_manager{};  // what "Reveal in {}" names
};

inline constexpr PlatformNames MAC_NAMES{"\u2318", " ", true, "Finder"};
inline constexpr PlatformNames LINUX_NAMES{"Ctrl", "+", false, "Files"};

#ifdef __APPLE__
inline constexpr PlatformNames PLATFORM_NAMES = MAC_NAMES;
#else
inline constexpr PlatformNames PLATFORM_NAMES = LINUX_NAMES;
#endif

// The command key with `key` as one text: "⌘ F", "Ctrl+F".
std::string shortcut_text(const PlatformNames& names, std::string_view key);

// The badges of a shortcut action for the command key with `key`: "⌘" and "K", or "Ctrl+K".
std::vector<std::string> shortcut_badges(const PlatformNames& names, std::string_view key);

}  // namespace vornix

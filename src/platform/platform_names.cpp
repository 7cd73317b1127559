/*
 * Builds shortcut labels from the record passed in, so either platform's form works in any build.
 */
#include "platform/platform_names.hpp"

namespace vornix {

std::string shortcut_text(const PlatformNames& names, std::string_view key) {
    std::string text(names.command_key);
    text += names.joiner;
    text += key;
    return text;
}

std::vector<std::string> shortcut_badges(const PlatformNames& names, std::string_view key) {
    // Two badges leave out the joiner.
    if (names.separate_badges) return {std::string(names.command_key), std::string(key)};
    return {shortcut_text(names, key)};
}

}  // namespace vornix

/*
 * Formats a drive's label and free space, and decides whether the drive's switch and the folder
 * button are on.
 */
#include "view/settings_drives.hpp"

#include "common/display_text.hpp"
#include "common/text.hpp"

namespace vornix {

std::string drive_row_label(const Drive& drive) {
    return lossy_utf8(drive.mount) + " " + drive.name;
}

std::string drive_row_description(const Drive& drive) {
    std::string text = format_size(drive.available) + " free of " + format_size(drive.total);
    if (drive.external) text += " · external";
    return text;
}

bool drive_switch_on(const std::vector<bool>& drive_enabled, std::size_t index) {
    // The bound is tested first, so the vector is never read past its end: with two entries, index
    // 2 is on.
    return index >= drive_enabled.size() || drive_enabled[index];
}

bool choose_folder_enabled(const std::optional<std::string>& operation_label, bool scanning) {
    return !operation_label && !scanning;
}

}  // namespace vornix

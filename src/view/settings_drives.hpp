#pragma once
// What the Drives and Clearing sections of the settings page show. Pure functions over the
// main view's fields; any thread may call them.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "scanner/drives.hpp"

namespace vornix {

// "{mount} {name}": the mount path first, as text.
std::string drive_row_label(const Drive& drive);

// "{available} free of {total}", with " · external" for an external drive.
std::string drive_row_description(const Drive& drive);

// A drive without an entry in the switch list (the list is behind the drives) counts as on.
bool drive_switch_on(const std::vector<bool>& drive_enabled, std::size_t index);

// "Choose folder…" works only while no clear and no scan runs.
bool choose_folder_enabled(const std::optional<std::string>& operation_label, bool scanning);

}  // namespace vornix

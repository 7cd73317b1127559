#pragma once

#include <string>
#include <utility>

#include "scanner/scan_item.hpp"

namespace vornix {

// Dependencies, build output and project caches belong to the project folder that holds them.
bool is_project_leftover(Category category);

// The two names a find is listed under: for a project leftover the folder that holds it and
// its own name; for a global cache or an installer its own name and nothing.
std::pair<std::string, std::string> project_and_name(const ScanItem& item);
// The first of those names alone.
std::string project_name(const ScanItem& item);

}  // namespace vornix

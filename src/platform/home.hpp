#pragma once

#include <optional>

#include "common/path.hpp"

namespace vornix {

// The user's home folder: $HOME when set and not empty, else the password database's entry.
// Absent when neither gives one. Safe to call from any thread.
std::optional<Path> home_folder();

}  // namespace vornix

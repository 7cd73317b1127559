#pragma once
// Mounts for tests, made where nobody else sees them.

#include <functional>
#include <optional>
#include <string>

namespace vornix::test {

// Runs `body` in a child process with a mount namespace of its own, so that the mounts it
// makes are seen by nobody else and vanish with it; returns what it returned, or what it threw.
// Absent when no namespace can be had.
std::optional<std::string> in_own_mount_namespace(const std::function<std::string()>& body);

// A tmpfs mounted at `at` (made when missing), or with `bind_from` that folder bound there;
// an empty text on success, else the system's text.
std::string mount_here(const std::string& at, const char* bind_from = nullptr);

// The file `from` bound over the existing file `at`; as mount_here.
std::string mount_file_here(const std::string& at, const char* from);

}  // namespace vornix::test

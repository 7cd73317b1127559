#pragma once
// Paths are byte strings, kept exactly as the system gave them. Whenever one path is tested
// against another they are compared component by component: a leading "/" is one root
// component, a leading "." is kept, and repeated separators and inner "." components are
// ignored, so "/a//b/./c" equals "/a/b/c".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

using Path = std::string;

std::vector<std::string_view> path_components(std::string_view path);

bool paths_equal(std::string_view a, std::string_view b);

// Whether `path` begins with every component of `prefix` (a path begins with itself).
bool path_starts_with(std::string_view path, std::string_view prefix);

// The components of `path` after `prefix`, joined with "/"; absent when `path` does not begin
// with `prefix`; empty when they are the same path.
std::optional<std::string> path_rest_after(std::string_view path, std::string_view prefix);

// Component-wise order: the root before "." before ".." before plain names, plain names by
// bytes, and a path that is a leading part of another first.
int compare_paths(std::string_view a, std::string_view b);

// `base` joined with `name`, with one "/" between them unless `base` already ends in one.
Path join_path(std::string_view base, std::string_view name);

// The last component when it is a plain name (not the root, "." or "..").
std::optional<std::string_view> path_file_name(std::string_view path);

// False for the file-system root and the empty path: they have no folder above them.
bool path_has_parent(std::string_view path);

}  // namespace vornix

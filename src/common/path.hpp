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

// Calls `visit` with each of those components in order, without collecting them.
template <class Visit>
void visit_path_components(std::string_view path, Visit&& visit) {
    std::size_t i = 0;
    if (!path.empty() && path[0] == '/') {
        visit(std::string_view("/"));
        while (i < path.size() && path[i] == '/') ++i;
    } else if (path == "." || path.starts_with("./")) {
        visit(std::string_view("."));
        i = 1;
    }
    while (i < path.size()) {
        std::size_t end = path.find('/', i);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view component = path.substr(i, end - i);
        if (!component.empty() && component != ".") visit(component);
        i = end + 1;
    }
}

bool paths_equal(std::string_view a, std::string_view b);

// Each component followed by "/" (the root component is empty), so that one path begins with
// another, component by component, exactly when its key begins with the other's key; two
// spellings of one path share a key.
std::string path_prefix_key(std::string_view path);

// The same key handed to `append` piece by piece, for callers that keep it elsewhere.
template <class Append>
void append_path_prefix_key(std::string_view path, Append&& append) {
    visit_path_components(path, [&](std::string_view component) {
        if (component != "/") append(component);
        append(std::string_view("/"));
    });
}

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

// The folder that holds `path`; `path` itself when it has none (the root).
Path parent_folder(std::string_view path);

}  // namespace vornix

/*
 * Compares, splits and joins paths purely as text, so symbolic links are not resolved and ".."
 * stays a component of its own. Comparisons and parent lookups work on component views, while
 * joining works on the raw bytes. The views may point into the caller's text, so that text must
 * outlive them.
 */
#include "common/path.hpp"

#include <algorithm>

namespace vornix {

namespace {

bool is_plain(std::string_view c) {
    return c != "/" && c != "." && c != "..";
}

// Plain names share rank 3, so compare_paths reaches the byte comparison only when both components
// are of the same kind.
int rank(std::string_view c) {
    if (c == "/") return 0;
    if (c == ".") return 1;
    if (c == "..") return 2;
    return 3;
}

}  // namespace

std::vector<std::string_view> path_components(std::string_view path) {
    std::vector<std::string_view> out;
    visit_path_components(path, [&](std::string_view component) { out.push_back(component); });
    return out;
}

// The closing "/" keeps sibling names apart: "/a" gives "/a/" and "/ab" gives "/ab/", so neither
// key begins with the other.
std::string path_prefix_key(std::string_view path) {
    std::string key;
    key.reserve(path.size() + 2);
    append_path_prefix_key(path, [&](std::string_view text) { key += text; });
    return key;
}

bool paths_equal(std::string_view a, std::string_view b) {
    // Identical bytes split into identical components, so this shortcut saves building two
    // vectors.
    if (a == b) return true;
    return path_components(a) == path_components(b);
}

bool path_starts_with(std::string_view path, std::string_view prefix) {
    const auto p = path_components(path);
    const auto q = path_components(prefix);
    return q.size() <= p.size() && std::equal(q.begin(), q.end(), p.begin());
}

std::optional<std::string> path_rest_after(std::string_view path, std::string_view prefix) {
    const auto p = path_components(path);
    const auto q = path_components(prefix);
    if (q.size() > p.size() || !std::equal(q.begin(), q.end(), p.begin())) return std::nullopt;
    std::string rest;
    for (std::size_t i = q.size(); i < p.size(); ++i) {
        if (!rest.empty()) rest += '/';
        rest += p[i];
    }
    return rest;
}

// This differs from comparing whole strings: "a/b" comes before "a-b" because the component "a" is
// a leading part of "a-b", although the byte "-" sorts before "/".
int compare_paths(std::string_view a, std::string_view b) {
    const auto p = path_components(a);
    const auto q = path_components(b);
    const std::size_t n = std::min(p.size(), q.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ra = rank(p[i]), rb = rank(q[i]);
        if (ra != rb) return ra < rb ? -1 : 1;
        const int c = p[i].compare(q[i]);
        if (c != 0) return c < 0 ? -1 : 1;
    }
    if (p.size() == q.size()) return 0;
    return p.size() < q.size() ? -1 : 1;
}

Path join_path(std::string_view base, std::string_view name) {
    Path out;
    out.reserve(base.size() + name.size() + 1);
    out += base;
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

// The result points into `path`. A trailing separator makes no difference: "/a/b/" gives "b".
std::optional<std::string_view> path_file_name(std::string_view path) {
    const auto c = path_components(path);
    if (c.empty() || !is_plain(c.back())) return std::nullopt;
    return c.back();
}

bool path_has_parent(std::string_view path) {
    const auto c = path_components(path);
    return !(c.empty() || (c.size() == 1 && c[0] == "/"));
}

Path parent_folder(std::string_view path) {
    if (!path_has_parent(path)) return Path(path);
    const std::vector<std::string_view> components = path_components(path);
    if (components.size() == 1) return ".";  // a bare relative name lies in the working folder
    Path parent;
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        if (components[i] == "/") {
            parent = "/";
            continue;
        }
        // The root already ends in a separator, so none is added after it: "/a/b/c" gives "/a/b",
        // not "//a/b".
        if (!parent.empty() && parent.back() != '/') parent += '/';
        parent += components[i];
    }
    return parent;
}

}  // namespace vornix

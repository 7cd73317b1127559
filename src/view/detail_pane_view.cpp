/*
 * Builds everything the detail pane shows for the item under the cursor. detail_pane_view first
 * settles whether the cursor points at an item and returns the empty state if not. Otherwise it
 * fills the view from the item, with parent_bytes, rebuild_hint and item_drive supplying the
 * folder, the recovery advice and the drive. No state is kept between calls, so the caller has to
 * build a new view when the cursor, the items or the kept paths change.
 */
#include "view/detail_pane_view.hpp"

#include "common/display_text.hpp"
#include "common/path.hpp"
#include "common/text.hpp"
#include "view/item_names.hpp"
#include "view/kept_paths.hpp"
#include "view/result_row_views.hpp"
#include "view/settings_drives.hpp"

namespace vornix {

namespace {

// The bytes of `path` before its last component; none for the root and the empty path.
std::optional<std::string_view> parent_bytes(std::string_view path) {
    // Trailing and doubled slashes are skipped: for "/a//b/" the end moves back to 5, the last
    // slash before "b" is at 3, and trimming the parent leaves "/a".
    if (!path_has_parent(path)) return std::nullopt;
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == '/') --end;
    const std::size_t slash = path.rfind('/', end - 1);
    // A bare relative name has a parent, but an empty one, which differs from the missing parent
    // of the root.
    if (slash == std::string_view::npos) return std::string_view();
    std::size_t parent_end = slash;
    while (parent_end > 1 && path[parent_end - 1] == '/') --parent_end;
    // For "/a" the slash is at 0, which would give an empty parent; length 1 keeps the "/".
    if (parent_end == 0) parent_end = 1;  // directly under the root
    return path.substr(0, parent_end);
}

bool label_names_js(std::string_view label) {
    return label.find("JS") != std::string_view::npos ||
           label.find("Node") != std::string_view::npos;
}

}  // namespace

std::string_view rebuild_hint(const ScanItem& item) {
    // The category is settled before the name, so a Global item called "vendor" gets the refill
    // text and not the composer one.
    switch (item.category) {
        case Category::Global:
            return "refills on next install";
        case Category::Installer:
            return "download it again";
        case Category::Deps:
        case Category::Build:
        case Category::Cache:
            break;
    }
    const std::string_view name = item.name;
    if (name == "node_modules") return "npm install";
    // The same folder name can come from several toolchains, so the label decides: "dist" labelled
    // "Node.js" gives "npm run build", any other label without "JS" or "Node" gives the general
    // text.
    if (name == "dist") return label_names_js(item.label) ? "npm run build" : "rebuild the project";
    if (name == "build") return label_names_js(item.label) ? "npm run build" : "gradle build";
    if (name == ".next") return "next build";
    if (name == ".nuxt") return "nuxt build";
    if (name == "target") return item.label == "Rust" ? "cargo build" : "mvn package";
    if (name == ".gradle") return "gradle build";
    if (name == ".dart_tool") return "flutter pub get";
    if (name == "Pods") return "pod install";
    if (name == "DerivedData" || name == ".build") return "build in Xcode";
    if (name == "vendor") return "composer install";
    if (name == "venv" || name == ".venv") return "python -m venv";
    if (name == "bin" || name == "obj") return "dotnet build";
    if (name == "Library" || name == "Temp") return "reopen in Unity";
    if (name == "Intermediate" || name == "DerivedDataCache" || name == "Saved") {
        return "reopen in Unreal";
    }
    if (name == "__pycache__" || name == ".mypy_cache" || name == ".pytest_cache") {
        return "automatic";
    }
    return "rebuild the project";
}

std::optional<std::size_t> item_drive(std::span<const Drive> drives, std::string_view path) {
    std::optional<std::size_t> best;
    for (std::size_t d = 0; d < drives.size(); ++d) {
        const Path& mount = drives[d].mount;
        if (!path_starts_with(path, mount)) continue;
        // With mounts "/" and "/Volumes/X", a path below the second matches both and the longer
        // mount wins. The >= lets the later of two equal mounts replace the earlier.
        if (!best || mount.size() >= drives[*best].mount.size()) best = d;
    }
    return best;
}

DetailPaneView detail_pane_view(const DetailPaneInputs& inputs) {
    DetailPaneView view;
    // The range check guards the indexing below, since a cursor can outlast a list that has become
    // shorter.
    if (!inputs.cursor || *inputs.cursor >= inputs.items.size()) {
        view.empty_heading = "Nothing picked";
        view.empty_hint = "Move through the list with the arrow keys to see details here.";
        return view;
    }
    const ViewItem& entry = inputs.items[*inputs.cursor];
    const ScanItem& item = entry.item;
    view.has_item = true;
    view.index = *inputs.cursor;
    view.path = item.path;

    // display_path is given an optional string, so the borrowed home text is copied into one
    // first.
    std::optional<std::string> home;
    if (inputs.home) home.emplace(*inputs.home);
    const std::optional<std::string_view> parent = parent_bytes(item.path);
    view.kind_line = item.label + " \u00B7 " + (parent ? display_path(home, *parent) : "");

    auto [project, name] = project_and_name(item);
    view.project = std::move(project);
    if (!name.empty()) view.name_part = "/ " + name;
    view.size = format_size(item.size);

    // Suggested wins when both flags are set, so the warning is then not shown. With neither flag
    // the verdict stays None and its text empty.
    if (item.suggested) {
        view.verdict = Verdict::Suggested;
        view.verdict_text = "Suggested \u00B7 " + item.note;
        view.verdict_colour = PaletteSlot::Green;
    } else if (item.review) {
        view.verdict = Verdict::Review;
        view.verdict_text = "Check before clearing: this can hold things you made.";
        view.verdict_colour = PaletteSlot::Yellow;
    }

    if (item.idle_days) view.last_change = DetailLine{"Last change", idle_text(item.idle_days)};
    view.comes_back = DetailLine{"Comes back with", std::string(rebuild_hint(item))};
    view.drive.label = "Drive";
    // Without a matching drive the label stays and the value is empty, so the line itself does not
    // disappear.
    if (const auto d = item_drive(inputs.drives, item.path)) {
        view.drive.value = drive_row_label(inputs.drives[*d]);
    }

    const bool kept = KeptPaths(inputs.keep).covers(entry);
    view.select = DetailAction{"a-sel", entry.checked ? "Deselect" : "Select", {"Space"}};
    view.keep = DetailAction{"a-keep", kept ? "Stop keeping this project" : "Keep this project",
                             shortcut_badges(inputs.names, "K")};
    view.reveal = DetailAction{"a-reveal", "Reveal in " + std::string(inputs.names.file_manager),
                               shortcut_badges(inputs.names, "R")};
    return view;
}

}  // namespace vornix

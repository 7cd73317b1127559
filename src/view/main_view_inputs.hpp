#pragma once
// The inputs of the view functions, read from the main view record. src/view sits below the
// record's layer, so these are templates over it: the window instantiates them with the main
// view, and the view functions themselves stay testable from plain values. Main thread; the
// results refer to the main view's fields and live no longer than the frame.

#include <cstddef>
#include <string_view>
#include <variant>

#include "view/banner_views.hpp"
#include "view/detail_pane_view.hpp"
#include "view/filter_editor_view.hpp"
#include "view/header_bar_view.hpp"
#include "view/main_layout_view.hpp"
#include "view/result_row_views.hpp"
#include "view/selection_footer_view.hpp"
#include "view/view_texts.hpp"

namespace vornix {

template <class MainView>
BodyInputs body_inputs(const MainView& view) {
    return BodyInputs{
        .settings_open = view.settings_open,
        .has_items = !view.items.empty(),
        .scanning = view.scanning,
        .has_last_scan_duration = view.last_scan_duration.has_value(),
    };
}

template <class MainView>
EmptyResultInputs empty_result_inputs(const MainView& view) {
    return EmptyResultInputs{
        .all_drives = view.all_drives,
        .drives_on = count_switched_on(view.drive_enabled),
        .last_scan_duration = view.last_scan_duration,
        .clear_running = view.operation_label.has_value(),
    };
}

template <class MainView>
HeaderBarInputs header_bar_inputs(const MainView& view) {
    return HeaderBarInputs{
        .search_mode = view.search_mode,
        .scanning = view.scanning,
        .clear_running = view.operation_label.has_value(),
        .chips = view.chips,
        .editing_chip = view.editing_chip,
        .query = view.query,
        .folders_scanned = view.folders_scanned,
        .has_items = !view.items.empty(),
        .list_rows = view.list_rows,
        .settings_open = view.settings_open,
    };
}

template <class MainView>
FilterEditorInputs filter_editor_inputs(const MainView& view) {
    return FilterEditorInputs{
        .chips = view.chips,
        .editing_chip = view.editing_chip,
        .suggestion_count = view.suggestions.size(),
        .has_items = !view.items.empty(),
    };
}

template <class MainView>
SelectionFooterInputs selection_footer_inputs(const MainView& view) {
    return SelectionFooterInputs{
        .items = view.items,
        .operation_label = optional_view(view.operation_label),
        .scanning = view.scanning,
        .clear_permanent = view.clear_permanent,
    };
}

// The update state's variants stand in UpdatePhase order; Available carries an UpdateInfo and
// Installing the version text.
template <class MainView>
UpdateBannerInputs update_banner_inputs(const MainView& view, std::string_view current_version) {
    const auto& state = view.update_state;
    static_assert(std::variant_size_v<std::remove_cvref_t<decltype(state)>> == 6);
    UpdateBannerInputs inputs;
    inputs.phase = static_cast<UpdatePhase>(state.index());
    if (const auto* available =
            std::get_if<static_cast<std::size_t>(UpdatePhase::Available)>(&state)) {
        inputs.version = available->info.version;
    }
    if (const auto* installing =
            std::get_if<static_cast<std::size_t>(UpdatePhase::Installing)>(&state)) {
        inputs.version = installing->version;
    }
    inputs.dismissed = view.update_banner_dismissed;
    inputs.runs_from_bundle = view.runs_from_bundle;
    inputs.current_version = current_version;
    return inputs;
}

template <class MainView>
std::optional<StatusBannerView> status_banner_of(const MainView& view) {
    return status_banner_view(optional_view(view.status), view.status_is_error);
}

template <class MainView>
std::string list_placeholder_of(const MainView& view) {
    return list_placeholder_text(view.scanning, view.current_folder, !view.chips.empty());
}

template <class MainView>
ResultRowInputs result_row_inputs(const MainView& view) {
    return ResultRowInputs{view.list_rows, view.items, view.cursor, view.settings.keep};
}

template <class MainView>
DetailPaneInputs detail_pane_inputs(const MainView& view) {
    return DetailPaneInputs{
        .items = view.items,
        .cursor = view.cursor,
        .keep = view.settings.keep,
        .drives = view.drives,
        .home = optional_view(view.home),
    };
}

}  // namespace vornix

#include "app/frame_stages.hpp"

namespace vornix {

Palette run_frame_stages(Vornix& view) {
    const Palette palette = theme_palette(view.settings.mode, view.shell->appearance(), view.dark);
    rebuild_list_rows(view.items, view.chips, view.list_rows, view.cursor);
    if (view.search_mode) {
        const SuggestionInputs inputs{view.query, view.chips, view.editing_chip, view.items,
                                      view.drives};
        build_filter_suggestions(inputs, view.suggestions, view.highlighted_suggestion);
    }
    return palette;
}

}  // namespace vornix

/*
 * Runs the per-frame stages in sequence, passing one set of item records to both the list rows and
 * the suggestions, and returns the palette.
 */
#include "view/frame_stages.hpp"

#include "view/item_records.hpp"

namespace vornix {

Palette run_view_frame_stages(const FrameInputs& inputs, const FrameOutputs& outputs) {
    const Palette palette = theme_palette(inputs.mode, inputs.appearance, outputs.dark);
    // Search mode needs the fuller records, built with the edited chip and drives; without them
    // the suggestion stage would gather its own again.
    const ItemRecords records = inputs.search_mode ? ItemRecords(inputs.items, inputs.chips,
                                                                 inputs.editing_chip, inputs.drives)
                                                   : ItemRecords(inputs.items, inputs.chips);
    rebuild_list_rows(records, outputs.list_rows, outputs.cursor);
    // Outside search mode the previous suggestions and highlight stay untouched.
    if (inputs.search_mode) {
        build_filter_suggestions({.query = inputs.query,
                                  .chips = inputs.chips,
                                  .editing_chip = inputs.editing_chip,
                                  .items = inputs.items,
                                  .drives = inputs.drives},
                                 records, outputs.suggestions, outputs.highlighted_suggestion);
    }
    return palette;
}

}  // namespace vornix

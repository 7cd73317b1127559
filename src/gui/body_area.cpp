/*
 * Each frame turns the main view into one `Fields` record, tells QML only when that record differs
 * from the last, and passes the hint to its own model. Button presses go the other way, through
 * the bridge's `act`, and are checked against the enabled flag that the newest frame stored.
 */
#include "gui/body_area.hpp"

#include "app/settings_commands.hpp"
#include "gui/bridge.hpp"
#include "gui/hint_parts.hpp"
#include "gui/qt_text.hpp"
#include "view/main_layout_view.hpp"
#include "view/main_view_inputs.hpp"

namespace vornix {

BodyArea::BodyArea(Bridge& bridge) : BridgeArea(bridge) {}

void BodyArea::refresh(const Vornix& view, const Palette&) {
    const BodyInputs inputs = body_inputs(view);
    Fields next;
    switch (main_body(inputs)) {
        case MainBody::Settings:
            next.page = Settings;
            break;
        case MainBody::ListArea:
            next.page = ListArea;
            break;
        case MainBody::EmptyResult:
            next.page = EmptyResult;
            break;
        case MainBody::Intro:
            next.page = Intro;
            break;
    }
    next.list_has_rows = !view.list_rows.empty();
    // Left empty when the list has rows or another page shows, so a placeholder nobody sees cannot
    // cause a revision.
    if (next.page == ListArea && !next.list_has_rows)
        next.placeholder = qtext(list_placeholder_of(view));
    // The settings page and the list also take the intro's values here, including
    // `buttons_enabled`.
    const CentredBodyView centred = next.page == EmptyResult
                                        ? empty_result_view(empty_result_inputs(view))
                                        : intro_view(view.operation_label.has_value());
    next.buttons_enabled = centred.buttons_enabled;
    next.heading = qtext(centred.heading);
    next.sentence = qtext(centred.sentence);
    next.scan_id = qtext(centred.scan_id);
    next.folder_id = qtext(centred.folder_id);
    next.scan_label = qtext(centred.scan_label);
    next.folder_label = qtext(centred.folder_label);
    next.footer_shown = shows_selection_footer(inputs);
    next.editor_shown = shows_filter_editor(view.search_mode, view.settings_open);
    if (replace(fields_, std::move(next))) Q_EMIT changed();
    // Outside the comparison above, so a new hint reaches its model even when no field changed.
    hint_.show(centred.hint);
}

void BodyArea::scanAllDrives() {
    bridge_.act([this](Vornix& view) {
        // Read inside the action, after `act` has applied a pending frame, not at the moment of
        // the press.
        if (fields_.buttons_enabled) scan_all_drives(view);
    });
}

void BodyArea::chooseFolder(bool fromIntro) {
    bridge_.act([this, fromIntro](Vornix& view) {
        if (!fields_.buttons_enabled) return;
        if (fromIntro) {
            choose_folder_from_intro(view);
        } else {
            choose_folder_after_empty(view);
        }
    });
}

}  // namespace vornix

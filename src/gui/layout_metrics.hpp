#pragma once
// The window's shared sizes as QML reads them, the singleton `Metrics`: the layout constants
// of view/window_layout.hpp, so that no QML file repeats them. Constant; main thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "gui/panel_shadow.hpp"
#include "view/window_layout.hpp"

namespace vornix {

class LayoutMetrics : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Metrics)
    QML_SINGLETON
    Q_PROPERTY(int headerMargin READ header_margin CONSTANT)
    Q_PROPERTY(int headerSideWidth READ header_side_width CONSTANT)
    Q_PROPERTY(int searchFieldMaxWidth READ search_field_max_width CONSTANT)
    Q_PROPERTY(int filterEditorTop READ filter_editor_top CONSTANT)
    Q_PROPERTY(int suggestionRowHeight READ suggestion_row_height CONSTANT)
    Q_PROPERTY(int panelShadowReach READ panel_shadow_reach CONSTANT)

  public:
    explicit LayoutMetrics(QObject* parent = nullptr) : QObject(parent) {}

    static int header_margin() { return HEADER_MARGIN; }
    static int header_side_width() { return HEADER_SIDE_WIDTH; }
    static int search_field_max_width() { return SEARCH_FIELD_MAX_WIDTH; }
    static int filter_editor_top() { return FILTER_EDITOR_TOP; }
    static int suggestion_row_height() { return SUGGESTION_ROW_HEIGHT; }
    static int panel_shadow_reach() { return PANEL_SHADOW_REACH; }
};

}  // namespace vornix

#pragma once
// Driving the settings page in an open window: it is taller than the window, so an element is
// scrolled into view before it is clicked, the way a user would. Main thread only.

#include <QQuickItem>
#include <QString>
#include <algorithm>
#include <stdexcept>

#include "gui_harness.hpp"

namespace vornix::test {

inline QQuickItem* settings_scroll(OpenWindow& window) {
    return window.wait_for(QStringLiteral("auto-scroll"));
}

// Scrolls the page so that `item` starts `margin` px below the page's top (or as far as the
// page goes), and lets the window lay out.
inline void scroll_page_to(OpenWindow& window, QQuickItem* item, qreal margin = 24) {
    QQuickItem* page = settings_scroll(window);
    if (page == nullptr || item == nullptr) throw std::runtime_error("nothing to scroll to");
    auto* content = page->property("contentItem").value<QQuickItem*>();
    const qreal y = item->mapToItem(content, QPointF(0, 0)).y() - margin;
    const qreal bottom =
        std::max<qreal>(0, page->property("contentHeight").toReal() - page->height());
    page->setProperty("contentY", std::clamp<qreal>(y, 0, bottom));
    settle(std::chrono::milliseconds(20));
}

inline void scroll_page_to(OpenWindow& window, const QString& name, qreal margin = 24) {
    QQuickItem* item = window.wait_for(name);
    if (item == nullptr) throw std::runtime_error("no item named " + name.toStdString());
    scroll_page_to(window, item, margin);
}

// Scrolls `name` into the middle of the page and clicks it.
inline void click_on_page(OpenWindow& window, const QString& name) {
    QQuickItem* page = settings_scroll(window);
    scroll_page_to(window, name, page != nullptr ? page->height() / 2 : 24);
    window.click(name);
}

inline qreal page_offset(OpenWindow& window) {
    QQuickItem* page = settings_scroll(window);
    return page != nullptr ? page->property("contentY").toReal() : -1;
}

}  // namespace vornix::test

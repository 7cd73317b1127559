/*
 * Requests to reorder collapse into one queued sort, which reads the children's index properties
 * and restacks those children to match.
 */
#include "gui/row_order.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace vornix {

void RowOrder::set_content(QQuickItem* content) {
    if (content_ == content) return;
    content_ = content;
    Q_EMIT contentChanged();
}

void RowOrder::sortLater() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &RowOrder::sort, Qt::QueuedConnection);
}

void RowOrder::sort() {
    // Cleared before the early return, since a sort without content would otherwise leave the flag
    // set and block later requests.
    pending_ = false;
    if (content_ == nullptr) return;
    std::vector<std::pair<int, QQuickItem*>> rows;
    for (QQuickItem* child : content_->childItems()) {
        const QVariant index = child->property("index");
        if (index.isValid()) rows.emplace_back(index.toInt(), child);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Rows 0, 1, 2 take two calls: 1 goes after 0, then 2 after 1.
    for (std::size_t i = 1; i < rows.size(); ++i) rows[i].second->stackAfter(rows[i - 1].second);
}

}  // namespace vornix

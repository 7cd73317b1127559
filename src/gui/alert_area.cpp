/*
 * Queues alerts and presents the front one through properties. Queueing into an empty area,
 * answering and dropping each raise the revision and emit changed(), while an alert queued behind
 * another causes no signal until it reaches the front. Cancelling goes through answering, so both
 * remove the alert in the same way.
 */
#include "gui/alert_area.hpp"

#include "gui/bridge.hpp"
#include "gui/qt_text.hpp"

namespace vornix {

AlertArea::AlertArea(Bridge& bridge) : QObject(&bridge), bridge_(bridge) {}

void AlertArea::show(const Alert& alert, std::function<void(AlertAnswer)> answer) {
    pending_.push_back({alert, std::move(answer)});
    if (pending_.size() == 1) {
        ++revision_;
        Q_EMIT changed();
    }
}

void AlertArea::drop() {
    if (pending_.empty()) return;
    pending_.clear();
    ++revision_;
    Q_EMIT changed();
}

QString AlertArea::message() const {
    return pending_.empty() ? QString() : qtext(pending_.front().alert.message);
}

QString AlertArea::detail() const {
    return pending_.empty() ? QString() : qtext(pending_.front().alert.detail);
}

QStringList AlertArea::buttons() const {
    QStringList list;
    if (!pending_.empty()) {
        for (const std::string& button : pending_.front().alert.buttons)
            list.push_back(qtext(button));
    }
    return list;
}

bool AlertArea::critical() const {
    return !pending_.empty() && pending_.front().alert.level == AlertLevel::Critical;
}

void AlertArea::answer(int button) {
    if (pending_.empty()) return;
    // The alert leaves the queue before its callback runs, so the callback may show another alert
    // or drop the queue without destroying the function being run.
    Pending answered = std::move(pending_.front());
    pending_.pop_front();
    ++revision_;
    Q_EMIT changed();
    AlertAnswer result;
    if (button >= 0 && static_cast<std::size_t>(button) < answered.alert.buttons.size()) {
        result = static_cast<std::size_t>(button);
    }
    bridge_.flush();
    // The answer holds only a weak reference to the view; it does nothing once the view is gone.
    if (answered.answer) answered.answer(result);
}

void AlertArea::cancel() {
    if (pending_.empty()) return;
    const std::vector<std::string>& labels = pending_.front().alert.buttons;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == "Cancel") {
            // answer() moves the front alert away and leaves `labels` dangling, so the method must
            // return at once.
            answer(static_cast<int>(i));
            return;
        }
    }
    answer(-1);
}

}  // namespace vornix

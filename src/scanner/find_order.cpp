/*
 * Holds back finds from later parts of a walk until the parts before them are closed. A publish or
 * close on the front segment runs drain, which empties it and moves on to the next one.
 */
#include "scanner/find_order.hpp"

#include <iterator>

namespace vornix {

FindOrder::FindOrder(ScanState& state) : state_(state) {
    segments_.emplace_back();
}

FindOrder::SegmentRef FindOrder::insert_after(SegmentRef giver) {
    std::lock_guard lock(mutex_);
    return segments_.emplace(std::next(giver));
}

void FindOrder::publish(SegmentRef segment, ScanItem item) {
    std::unique_lock lock(mutex_);
    segment->waiting.push_back(std::move(item));
    if (segment == segments_.begin()) drain(lock);
}

void FindOrder::close(SegmentRef segment) {
    std::unique_lock lock(mutex_);
    segment->closed = true;
    if (segment == segments_.begin()) {
        drain(lock);
    } else if (segment->waiting.empty()) {
        segments_.erase(segment);  // nothing to keep its place for
    }
}

void FindOrder::drain(std::unique_lock<std::mutex>& lock) {
    // The lock is free during the pushes below, so a second drainer could overtake the first and
    // break the order.
    if (draining_) return;  // the thread draining now takes this up too
    draining_ = true;
    for (;;) {
        Segment& head = segments_.front();
        if (!head.waiting.empty()) {
            std::vector<ScanItem> ready;
            // Finds published during the pushes collect in the emptied vector, and the next round
            // takes them.
            ready.swap(head.waiting);
            lock.unlock();
            for (ScanItem& item : ready) push_scan_item(state_, std::move(item));
            lock.lock();
            continue;
        }
        // The last segment stays even when closed, so the list always has a front.
        if (head.closed && segments_.size() > 1) {
            segments_.pop_front();
            continue;
        }
        break;
    }
    draining_ = false;
}

}  // namespace vornix

#pragma once
// Puts the finds of one root's walk into the scan state in the order a single depth-first walk
// publishes them, while parts of the walk run on other threads. Each part writes into its own
// segment; a part given away comes after everything its giver still has ahead of it, so its
// segment goes right after the giver's. The first open segment publishes at once; later ones
// wait. Shared by the threads of one root's walk; its mutex is released before the scan
// state's lock is taken.

#include <list>
#include <mutex>

#include "scanner/scan_state.hpp"

namespace vornix {

class FindOrder {
  public:
    struct Segment;
    using SegmentRef = std::list<Segment>::iterator;

    explicit FindOrder(ScanState& state);

    // The segment of the walk's first part.
    SegmentRef first() { return segments_.begin(); }
    // A segment for a part given away by the owner of `giver`, placed right after it.
    SegmentRef insert_after(SegmentRef giver);
    void publish(SegmentRef segment, ScanItem item);
    // The owner of `segment` is done with it.
    void close(SegmentRef segment);

    struct Segment {
        std::vector<ScanItem> waiting;  // finds not yet in the scan state
        bool closed = false;
    };

  private:
    // Moves what is ready into the scan state, one thread at a time. Called with the lock held.
    void drain(std::unique_lock<std::mutex>& lock);

    ScanState& state_;
    std::mutex mutex_;
    std::list<Segment> segments_;  // in publication order; the front is the one publishing
    bool draining_ = false;
};

}  // namespace vornix

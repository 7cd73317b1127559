#pragma once
// One area of the window as QML reads it (the header, the footer, the detail pane, ...): a
// QObject owned by the bridge whose properties are re-read from the main view after every
// frame. An area compares what it would show with what it shows and notifies QML only when
// that changed, counting each change in its revision. Main thread only.

#include <QObject>

#include "app/main_view.hpp"
#include "view/palette.hpp"

namespace vornix {

class Bridge;

class BridgeArea : public QObject {
  public:
    explicit BridgeArea(Bridge& bridge);

    // Re-reads the area after a frame.
    virtual void refresh(const Vornix& view, const Palette& palette) = 0;

  protected:
    // Replaces `shown` with `next` and counts a revision when they differ; true when they did.
    template <class Fields>
    bool replace(Fields& shown, Fields next) {
        if (next == shown) return false;
        shown = std::move(next);
        ++revision_;
        return true;
    }

    Bridge& bridge_;
    int revision_ = 0;
};

}  // namespace vornix

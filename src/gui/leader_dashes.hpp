#pragma once
// The dashed rule between a label and its value, as one tile that QML repeats along the line:
// a dash of LEADER_DASH pixels in the line's colour, then a gap of LEADER_GAP. One image item
// draws a whole leader, so a leader that changes width costs no new items. QML asks for it as
// "image://leader-dashes/{rrggbb}": an opaque colour, as every palette colour is. Any thread.

#include <QImage>
#include <QQuickImageProvider>

namespace vornix {

inline constexpr int LEADER_DASH = 3;
inline constexpr int LEADER_GAP = 3;
inline constexpr char LEADER_DASHES_PROVIDER[] = "leader-dashes";

class LeaderDashesProvider : public QQuickImageProvider {
  public:
    LeaderDashesProvider();
    // A 1-pixel-high tile for an id of six hex digits; a null image for any other id.
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace vornix

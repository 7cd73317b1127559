import QtQuick
import Vornix

// A thin scroll position mark over the right edge of a list, shown while the list is and can
// scroll.
Rectangle {
    property var flickable
    visible: flickable.visible && flickable.visibleArea.heightRatio < 1
    x: flickable.x + flickable.width - width + 14
    y: flickable.y + flickable.visibleArea.yPosition * flickable.height
    width: 4
    height: Math.max(24, flickable.visibleArea.heightRatio * flickable.height)
    radius: 2
    color: App.theme.border
    opacity: flickable.moving ? 0.9 : 0.5
}

import QtQuick
import Vornix

// The dashed rule between a label and its value: one tile of a dash and a gap, repeated from
// the line's left end and cut at its right end.
Item {
    implicitHeight: 1
    Image {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        fillMode: Image.TileHorizontally
        horizontalAlignment: Image.AlignLeft
        smooth: false
        source: "image://leader-dashes/" + App.theme.border.toString().slice(1, 7)
    }
}

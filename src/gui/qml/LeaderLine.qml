import QtQuick
import Vornix

// The dashed rule between a label and its value.
Item {
    implicitHeight: 1
    clip: true
    Row {
        anchors.bottom: parent.bottom
        spacing: 3
        Repeater {
            model: Math.ceil(parent.parent.width / 6)
            Rectangle {
                width: 3
                height: 1
                color: App.theme.border
            }
        }
    }
}

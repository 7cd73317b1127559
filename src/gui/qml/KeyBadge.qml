import QtQuick
import Vornix

// A key in a hint: a key-cap outline, 1 px around and 2 px below.
Item {
    property alias text: label.text
    implicitWidth: label.implicitWidth + 10 + 2
    implicitHeight: label.implicitHeight + 3

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: App.theme.border
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 3
        anchors.rightMargin: 3
        height: 2
        color: App.theme.border
    }
    MonoText {
        id: label
        x: 6
        y: 1
        size: 11
        color: App.theme.textMuted
    }
}

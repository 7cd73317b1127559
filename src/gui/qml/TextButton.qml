import QtQuick
import Vornix

// A clickable text, underlined while hovered.
UiText {
    id: button
    signal activated
    font.underline: area.containsMouse
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.activated()
    }
}

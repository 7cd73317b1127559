import QtQuick
import Vornix

// A clickable text, underlined while hovered.
UiText {
    id: button
    signal activated

    // A click and a screen reader's press run this one function.
    function press() {
        if (enabled) activated();
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: press()

    font.underline: area.containsMouse
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.press()
    }
}

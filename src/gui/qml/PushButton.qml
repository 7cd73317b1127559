import QtQuick
import Vornix

// A framed (outlined) or filled (primary) button. Disabled, it fades and takes no click.
Rectangle {
    id: button
    property string label
    property bool primary: false
    property bool active: true
    property color fill: App.theme.text
    property color labelColor: primary ? App.theme.background : App.theme.text
    property real horizontalPadding: 14
    signal activated

    // A click and a screen reader's press run this one function; a button drawn inactive, or
    // covered (disabled), takes neither.
    function press() {
        if (enabled && active) activated();
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: press()

    implicitHeight: 34
    implicitWidth: text.implicitWidth + 2 * horizontalPadding
    radius: 8
    color: primary ? fill : (active && area.containsMouse ? App.theme.hover : "transparent")
    border.width: primary ? 0 : 1
    border.color: App.theme.border
    opacity: !active ? 0.4 : (primary && area.containsMouse ? 0.85 : 1)

    UiText {
        id: text
        anchors.centerIn: parent
        text: button.label
        size: 13.5
        font.weight: 500
        color: button.labelColor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: button.active
        cursorShape: button.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.press()
    }
}

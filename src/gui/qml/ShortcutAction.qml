import QtQuick
import QtQuick.Layouts
import Vornix

// An action line of the detail pane: its label, then its keys; hover fill reaching 8 px past
// the lines above on both sides. Made for a column layout as wide as those lines.
Rectangle {
    id: action
    Layout.fillWidth: true
    Layout.leftMargin: -8
    Layout.rightMargin: -8
    property string label
    property var keys: []
    signal activated

    function press() {
        if (enabled) activated();
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: keys.join(" ")
    Accessible.onPressAction: press()

    implicitHeight: Math.max(labelText.implicitHeight, 18) + 10
    radius: 6
    color: area.containsMouse ? App.theme.hover : "transparent"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4
        UiText {
            id: labelText
            Layout.fillWidth: true
            text: action.label
            size: 13.5
            elide: Text.ElideRight
        }
        Repeater {
            model: action.keys
            KeyBadge {
                required property string modelData
                text: modelData
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: action.press()
    }
}

import QtQuick
import Vornix

// A clickable box holding a switch: the control of a drive row, a category row and the
// automatic update check. Only the box reacts, not the rest of its row.
Item {
    id: box

    property bool on: false
    signal clicked

    function press() {
        if (enabled) clicked();
    }

    // An on/off switch, named by the settings row it is the control of.
    Accessible.role: Accessible.CheckBox
    Accessible.name: parent && parent.rowLabel !== undefined ? parent.rowLabel : ""
    Accessible.checkable: true
    Accessible.checked: on
    Accessible.onPressAction: press()
    Accessible.onToggleAction: press()

    implicitWidth: track.implicitWidth
    implicitHeight: track.implicitHeight

    SettingsSwitch {
        id: track
        on: box.on
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: box.press()
    }
}

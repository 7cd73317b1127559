import QtQuick
import Vornix

// A clickable box holding a switch: the control of a drive row, a category row and the
// automatic update check. Only the box reacts, not the rest of its row.
Item {
    id: box

    property bool on: false
    signal clicked

    implicitWidth: track.implicitWidth
    implicitHeight: track.implicitHeight

    SettingsSwitch {
        id: track
        on: box.on
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: box.clicked()
    }
}

import QtQuick
import Vornix
import QtQuick.Layouts

// A settings row: the label with its optional description at the left, the control the
// caller puts inside at the right, a hairline under it.
Item {
    id: row

    property string label
    property string description
    property color descriptionColor: App.theme.textFaint
    default property alias control: controls.data

    width: parent ? parent.width : 0
    implicitHeight: Math.max(texts.implicitHeight, controls.implicitHeight) + 24 + 1

    ColumnLayout {
        id: texts
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -0.5
        width: Math.max(0, row.width - (controls.implicitWidth > 0 ? controls.implicitWidth + 24 : 0))
        spacing: 0

        UiText {
            Layout.fillWidth: true
            text: row.label
            color: App.theme.text
            wrapMode: Text.Wrap
        }
        UiText {
            Layout.fillWidth: true
            visible: row.description !== ""
            text: row.description
            size: 12.5
            color: row.descriptionColor
            wrapMode: Text.Wrap
        }
    }

    Row {
        id: controls
        anchors.right: parent.right
        anchors.verticalCenter: texts.verticalCenter
        spacing: 16
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: row.width
        height: 1
        color: App.theme.divider
    }
}

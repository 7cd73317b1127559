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

    // Both sides sit on whole pixels, so hairlines and switch edges stay sharp.
    readonly property real contentHeight: Math.ceil(Math.max(texts.implicitHeight,
                                                             controls.implicitHeight))

    width: parent ? parent.width : 0
    implicitHeight: contentHeight + 24 + 1

    // The label and description name the group its control belongs to.
    Accessible.role: Accessible.Grouping
    Accessible.name: label
    Accessible.description: description

    ColumnLayout {
        id: texts
        y: 12 + Math.round((row.contentHeight - implicitHeight) / 2)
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
        readonly property string rowLabel: row.label
        x: Math.round(row.width - implicitWidth)
        y: 12 + Math.round((row.contentHeight - implicitHeight) / 2)
        spacing: 16
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: row.width
        height: 1
        color: App.theme.divider
    }
}

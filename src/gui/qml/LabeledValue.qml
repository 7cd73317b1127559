import QtQuick
import QtQuick.Layouts
import Vornix

// One line of the detail pane: label, dashed leader, value, aligned at their bottoms.
RowLayout {
    id: line
    property string label
    property string value
    property string valueFamily: "Geist"
    property real valueSize: 13.5
    spacing: 0
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 10

    UiText {
        id: labelText
        Layout.minimumWidth: implicitWidth
        Layout.alignment: Qt.AlignBottom
        Layout.bottomMargin: 5
        text: line.label
        size: 13.5
        color: App.theme.textFaint
    }
    LeaderLine {
        Layout.fillWidth: true
        Layout.minimumWidth: 12
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.alignment: Qt.AlignBottom
        Layout.bottomMargin: 5 + 4 + 3
    }
    // A value too long for the line is cut, never drawn past the line's end.
    UiText {
        id: valueText
        Layout.minimumWidth: 0
        Layout.maximumWidth: implicitWidth
        Layout.alignment: Qt.AlignBottom
        Layout.bottomMargin: 5
        elide: Text.ElideRight
        text: line.value
        font.family: line.valueFamily
        size: line.valueSize
    }
}

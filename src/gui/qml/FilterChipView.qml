import QtQuick
import QtQuick.Layouts
import Vornix

// One chip of the search field: its value, then its kind, then the remove mark.
Rectangle {
    id: chipView
    property var chip
    property int chipIndex
    objectName: "chip-" + chipIndex
    implicitHeight: 32
    implicitWidth: row.implicitWidth + 9 + 4
    radius: 7
    color: App.theme.highlight
    border.width: 1
    border.color: area.containsMouse ? App.theme.border : chip.border

    function edit() {
        if (enabled) App.header.editChip(chipIndex);
    }
    function remove() {
        if (enabled) App.header.removeChip(chipIndex);
    }

    // Read as it is drawn: the value, then the kind.
    Accessible.role: Accessible.Button
    Accessible.name: chip.value + " " + chip.kind
    Accessible.onPressAction: edit()

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: chipView.edit()
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 9
        anchors.rightMargin: 4
        spacing: 6
        Row {
            visible: chipView.chip.typed
            spacing: 1
            UiText {
                anchors.verticalCenter: parent.verticalCenter
                text: chipView.chip.value
                size: 13.5
                font.weight: 500
            }
            Caret {
                anchors.verticalCenter: parent.verticalCenter
                height: 16
            }
        }
        Rectangle {
            visible: !chipView.chip.typed
            implicitWidth: value.implicitWidth + 2
            implicitHeight: value.implicitHeight
            radius: 3
            color: chipView.chip.selected ? Qt.rgba(App.theme.textMuted.r, App.theme.textMuted.g,
                                                   App.theme.textMuted.b, App.theme.textMuted.a * 0.35)
                                         : "transparent"
            UiText {
                id: value
                x: 1
                text: chipView.chip.value
                size: 13.5
                font.weight: 500
            }
        }
        UiText {
            text: chipView.chip.kind
            size: 11.5
            color: App.theme.textFaint
        }
        Rectangle {
            objectName: "chip-x-" + chipView.chipIndex
            implicitWidth: 20
            implicitHeight: 20
            radius: 5
            color: xArea.containsMouse ? App.theme.hover : "transparent"
            // The mark is a glyph; the editor's remove button gives the word.
            Accessible.role: Accessible.Button
            Accessible.name: App.editor.removeLabel
            Accessible.onPressAction: chipView.remove()
            UiText {
                anchors.centerIn: parent
                text: chipView.chip.removeMark
                color: xArea.containsMouse ? App.theme.text : App.theme.textFaint
            }
            MouseArea {
                id: xArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: chipView.remove()
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Vornix

// The search field: the mark, the chips, the typed text with its caret, the status and the
// hint at the right end. A click outside the chips toggles search mode.
Rectangle {
    id: field
    objectName: "search"
    readonly property var header: App.header
    implicitHeight: 46
    radius: 12
    color: App.theme.panel
    border.width: 1
    border.color: header.searchBorder
    clip: true

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onClicked: field.header.toggleSearch()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 8

        UiText {
            text: field.header.searchMark
            size: 17
            color: App.theme.textFaint
            Layout.rightMargin: 4
        }
        // A model, so a change to one chip leaves the others' delegates alone.
        Repeater {
            model: App.chips
            FilterChipView {
                required property var look
                required property int index
                chip: look
                chipIndex: index
            }
        }
        // The typed-text area.
        UiText {
            visible: field.header.textMode === HeaderArea.EditingChip
            text: field.header.placeholderText
            size: 15
            color: App.theme.textFaint
        }
        Row {
            visible: field.header.textMode === HeaderArea.Typed
            spacing: 1
            UiText {
                objectName: "query"
                anchors.verticalCenter: parent.verticalCenter
                text: field.header.query
                size: 15
            }
            Caret {
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            id: placeholder
            visible: field.header.textMode === HeaderArea.Placeholder
            // In a narrow window the placeholder gives way, so the status and the hint stay whole.
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: placeholderCaret.width + placeholderText.implicitWidth
            Caret {
                id: placeholderCaret
                anchors.verticalCenter: parent.verticalCenter
            }
            UiText {
                id: placeholderText
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, placeholder.width - x))
                leftPadding: 6
                text: field.header.placeholderText
                size: 15
                color: App.theme.textFaint
                elide: Text.ElideRight
            }
        }
        Item {
            Layout.fillWidth: true
        }
        UiText {
            objectName: "search-status"
            text: field.header.status
            size: 12.5
            color: App.theme.textFaint
        }
        KeyBadge {
            objectName: "search-hint"
            visible: field.header.hint !== HeaderArea.ClearButton
            text: field.header.hintText
        }
        TextButton {
            objectName: "clear-filters"
            visible: field.header.hint === HeaderArea.ClearButton
            text: field.header.hintText
            size: 12.5
            color: App.theme.textFaint
            onActivated: field.header.clearFilters()
        }
    }
}

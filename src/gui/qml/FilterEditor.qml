import QtQuick
import QtQuick.Layouts
import Vornix

// The dimmed backdrop below the header and, under the search field, the panel with its hint
// line and the suggestion list. A press on the backdrop leaves search mode; presses inside
// the panel stay there.
Rectangle {
    id: backdrop
    objectName: "filter-editor"
    property alias list: sugs
    readonly property var editor: App.editor
    color: Qt.rgba(App.theme.background.r, App.theme.background.g, App.theme.background.b, 0.45)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => {
            if (mouse.button === Qt.LeftButton) backdrop.editor.backdropPressed();
        }
        onWheel: (wheel) => wheel.accepted = true
    }

    Item {
        anchors.fill: parent
        // The header's padding, side area and gap: the panel lines up with the search field.
        anchors.leftMargin: 2 * Metrics.headerMargin + Metrics.headerSideWidth
        anchors.rightMargin: 2 * Metrics.headerMargin + Metrics.headerSideWidth

        // The panel's drop shadow, two soft layers, made once for each panel size.
        Image {
            x: panel.x - Metrics.panelShadowReach
            y: panel.y - Metrics.panelShadowReach
            source: panel.width > 0 && panel.height > 0
                    ? "image://panel-shadow/%1x%2r%3".arg(Math.round(panel.width))
                          .arg(Math.round(panel.height)).arg(panel.radius)
                    : ""
        }

        Rectangle {
            id: panel
            objectName: "filter-panel"
            y: 6
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Metrics.searchFieldMaxWidth)
            height: column.implicitHeight + 2
            radius: 12
            color: App.theme.panel
            border.width: 1
            border.color: App.theme.border
            clip: true

            // The panel's flat middle again, square-cornered and inside the border: a rounded
            // rectangle hides nothing from the renderer, these hide what lies beneath the panel,
            // which then need not be painted again whenever the panel changes.
            Rectangle {
                x: 2
                y: panel.radius + 1
                width: panel.width - 4
                height: panel.height - 2 * panel.radius - 2
                color: panel.color
            }
            Rectangle {
                x: panel.radius + 1
                y: 2
                width: panel.width - 2 * panel.radius - 2
                height: panel.height - 4
                color: panel.color
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
            }

            ColumnLayout {
                id: column
                x: 1
                y: 1
                width: parent.width - 2
                spacing: 0

                // Hint line.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 40
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 8

                        Repeater {
                            model: backdrop.editor.hints
                            HintPart {
                                required property int index
                                objectName: "editor-hint-" + index
                                separatorColor: App.theme.border
                            }
                        }
                        Item { Layout.fillWidth: true }
                        UiText {
                            visible: backdrop.editor.editing
                            text: backdrop.editor.editingText
                            size: 12.5
                            color: App.theme.textMuted
                            Layout.rightMargin: 12 - 8
                        }
                        TextButton {
                            objectName: "sug-remove"
                            visible: backdrop.editor.editing
                            text: backdrop.editor.removeLabel
                            size: 12.5
                            color: App.theme.red
                            onActivated: backdrop.editor.removeEdited()
                        }
                        TextButton {
                            objectName: "sug-clear"
                            visible: !backdrop.editor.editing && backdrop.editor.clearShown
                            text: backdrop.editor.clearLabel
                            size: 12.5
                            color: App.theme.textMuted
                            onActivated: backdrop.editor.clearFilters()
                        }
                        TextButton {
                            objectName: "sug-done"
                            visible: !backdrop.editor.editing
                            text: backdrop.editor.doneLabel
                            size: 12.5
                            font.weight: 500
                            onActivated: backdrop.editor.showResults()
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: App.theme.divider
                    }
                }

                // List box.
                Item {
                    objectName: "sugs-box"
                    Layout.fillWidth: true
                    implicitHeight: backdrop.editor.listHeight

                    RowList {
                        id: sugs
                        objectName: "sugs"
                        Accessible.role: Accessible.List
                        visible: backdrop.editor.rows > 0
                        anchors.fill: parent
                        anchors.margins: 8
                        clip: true
                        model: App.suggestions
                        reuseItems: true
                        cacheBuffer: 0
                        boundsBehavior: Flickable.StopAtBounds
                        delegate: SuggestionRow {}
                    }
                    ScrollMark {
                        flickable: sugs
                        x: sugs.x + sugs.width + 2
                    }
                    UiText {
                        objectName: "sugs-empty"
                        visible: backdrop.editor.rows === 0
                        anchors.centerIn: parent
                        text: backdrop.editor.emptyText
                        color: App.theme.textFaint
                    }
                }
            }
        }
    }
}

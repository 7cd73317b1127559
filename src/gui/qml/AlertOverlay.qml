import QtQuick
import QtQuick.Layouts
import Vornix

// The window-modal alert: it covers the whole window, so nothing beneath takes the pointer,
// and the window's key handler sends keys here while it is shown. The first button acts.
Rectangle {
    id: overlay
    objectName: "alert"
    readonly property var alert: App.alert
    color: Qt.rgba(0, 0, 0, App.theme.dark ? 0.45 : 0.25)

    // An alert dialog: its message names it, its detail describes it, its buttons follow.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: alert.message
    Accessible.description: alert.detail

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: 420
        height: content.implicitHeight + 48
        radius: 12
        color: App.theme.panel
        border.width: 1
        border.color: App.theme.border

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 24
            spacing: 8
            UiText {
                objectName: "alert-message"
                Layout.fillWidth: true
                text: overlay.alert.message
                size: 15
                font.weight: 600
                wrapMode: Text.Wrap
            }
            UiText {
                objectName: "alert-detail"
                visible: text.length > 0
                Layout.fillWidth: true
                text: overlay.alert.detail
                size: 13.5
                color: App.theme.textMuted
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 16
                spacing: 8
                Item { Layout.fillWidth: true }
                Repeater {
                    // Shown right to left, so the first button sits at the right end.
                    model: overlay.alert.buttons.slice().reverse()
                    PushButton {
                        required property string modelData
                        required property int index
                        readonly property int button: overlay.alert.buttons.length - 1 - index
                        objectName: "alert-button-" + button
                        Accessible.defaultButton: button === 0
                        label: modelData
                        primary: button === 0
                        fill: overlay.alert.critical && button === 0 ? App.theme.red : App.theme.text
                        labelColor: primary ? (overlay.alert.critical ? "#ffffff" : App.theme.background)
                                            : App.theme.text
                        onActivated: overlay.alert.answer(button)
                    }
                }
            }
        }
    }
}

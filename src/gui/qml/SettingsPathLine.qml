import QtQuick
import Vornix

// A folder or kept path with its "Remove".
Item {
    id: line

    property string path
    property string removeId
    signal remove

    width: parent ? parent.width : 0
    implicitHeight: Math.max(label.implicitHeight, button.implicitHeight) + 16 + 1

    UiText {
        id: label
        y: 8
        width: line.width - button.implicitWidth - 8
        text: line.path
        font.family: "Geist Mono"
        size: 12.5
        color: App.theme.text
        wrapMode: Text.WrapAnywhere
    }

    TextButton {
        id: button
        objectName: line.removeId
        anchors.right: parent.right
        anchors.verticalCenter: label.verticalCenter
        text: App.settings.texts.remove
        // Which of the listed paths it removes.
        Accessible.description: line.path
        color: App.theme.textFaint
        onActivated: line.remove()
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: line.width
        height: 1
        color: App.theme.divider
    }
}

import QtQuick
import QtQuick.Layouts
import Vornix

// The checked count, where a clear sends the items, and the Clear button.
Item {
    objectName: "footer"
    implicitHeight: 56

    Rectangle {
        width: parent.width
        height: 1
        color: App.theme.divider
    }
    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 16
        UiText {
            objectName: "selected"
            text: App.footer.selected
            size: 13.5
        }
        Item {
            Layout.fillWidth: true
        }
        UiText {
            objectName: "clear-target"
            text: App.footer.target
            size: 12.5
            color: App.footer.targetColour
        }
        PushButton {
            objectName: "clear"
            Layout.minimumWidth: 130
            primary: true
            label: App.footer.clearLabel
            active: App.footer.clearEnabled
            fill: App.footer.clearFill
            labelColor: App.footer.clearLabelColour
            onActivated: App.footer.clear()
        }
    }
}

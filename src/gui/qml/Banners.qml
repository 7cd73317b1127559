import QtQuick
import QtQuick.Layouts
import Vornix

// The update banner, then the status banner, each with a 1 px divider below.
ColumnLayout {
    spacing: 0

    component Dot: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
    }

    Rectangle {
        objectName: "update-banner"
        visible: App.banners.updateShown
        Layout.fillWidth: true
        implicitHeight: Math.max(updateRow.implicitHeight, 17) + 14 + 1
        color: App.banners.updateFill
        RowLayout {
            id: updateRow
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 7
            anchors.bottomMargin: 8
            spacing: 8
            Dot {
                color: App.banners.updateDot
            }
            UiText {
                Layout.fillWidth: true
                text: App.banners.updateMessage
                size: 13
                elide: Text.ElideRight
            }
            TextButton {
                objectName: "update-later"
                visible: App.banners.updateButtons
                text: App.banners.laterLabel
                size: 13
                onActivated: App.banners.later()
            }
            PushButton {
                objectName: "update-now"
                visible: App.banners.updateButtons
                primary: true
                label: App.banners.updateNowLabel
                onActivated: App.banners.updateNow()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: App.theme.divider
        }
    }
    Rectangle {
        objectName: "status-banner"
        visible: App.banners.statusShown
        Layout.fillWidth: true
        implicitHeight: statusRow.implicitHeight + 18 + 1
        color: App.banners.statusFill
        RowLayout {
            id: statusRow
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 9
            anchors.bottomMargin: 10
            spacing: 8
            Dot {
                color: App.banners.statusTone
            }
            UiText {
                objectName: "status-text"
                Layout.fillWidth: true
                text: App.banners.statusText
                size: 13
                wrapMode: Text.Wrap
                color: App.banners.statusTextColour
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: App.theme.divider
        }
    }
}

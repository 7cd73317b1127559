import QtQuick
import QtQuick.Layouts
import Vornix

// The intro and the empty result: a heading, a sentence, the two scan buttons and a hint.
Item {
    id: body
    property bool intro: true

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, implicitWidth)
        spacing: 16

        SerifHeading {
            Layout.alignment: Qt.AlignHCenter
            size: 34
            text: body.intro ? "Find what your builds left behind" : "Nothing to clean up"
        }
        UiText {
            objectName: body.intro ? "intro-text" : "empty-text"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 520
            Layout.preferredWidth: Math.min(implicitWidth, 520)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            size: 15
            color: App.theme.textMuted
            text: body.intro ? "Vornix looks for node_modules, target, build output, caches and old installers on every drive. Nothing is removed until you say so."
                             : App.body.emptySentence
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            spacing: 8
            PushButton {
                objectName: body.intro ? "w-scan" : "e-scan"
                label: "Scan all drives"
                primary: true
                implicitHeight: 40
                horizontalPadding: 20
                active: App.body.buttonsEnabled
                onActivated: App.body.scanAllDrives()
            }
            PushButton {
                objectName: body.intro ? "w-folder" : "e-folder"
                label: "Choose a folder…"
                implicitHeight: 40
                horizontalPadding: 20
                active: App.body.buttonsEnabled
                onActivated: App.body.chooseFolder(body.intro)
            }
        }
        Row {
            visible: body.intro
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            spacing: 8
            UiText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Then type to filter, or use"
                size: 12.5
                color: App.theme.textFaint
            }
            KeyBadge {
                anchors.verticalCenter: parent.verticalCenter
                text: "↑"
            }
            KeyBadge {
                anchors.verticalCenter: parent.verticalCenter
                text: "↓"
            }
            UiText {
                anchors.verticalCenter: parent.verticalCenter
                text: "and"
                size: 12.5
                color: App.theme.textFaint
            }
            KeyBadge {
                anchors.verticalCenter: parent.verticalCenter
                text: "Space"
            }
        }
        UiText {
            visible: !body.intro
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            text: "Turn drives on or off in Settings."
            size: 12.5
            color: App.theme.textFaint
        }
    }
}

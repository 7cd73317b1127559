import QtQuick
import QtQuick.Layouts
import Vornix

// The intro and the empty result: a heading, a sentence, the two scan buttons and a hint line,
// as the body area gives them for the page shown.
Item {
    id: body
    readonly property var area: App.body

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, implicitWidth)
        spacing: 16

        SerifHeading {
            Layout.alignment: Qt.AlignHCenter
            size: 34
            text: body.area.heading
        }
        UiText {
            objectName: "centred-sentence"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 520
            Layout.preferredWidth: Math.min(implicitWidth, 520)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            size: 15
            color: App.theme.textMuted
            text: body.area.sentence
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            spacing: 8
            PushButton {
                objectName: body.area.scanId
                label: body.area.scanLabel
                primary: true
                implicitHeight: 40
                horizontalPadding: 20
                active: body.area.buttonsEnabled
                onActivated: body.area.scanAllDrives()
            }
            PushButton {
                objectName: body.area.folderId
                label: body.area.folderLabel
                implicitHeight: 40
                horizontalPadding: 20
                active: body.area.buttonsEnabled
                onActivated: body.area.chooseFolder(body.area.page === BodyArea.Intro)
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            // The intro's key hints sit further down than the empty result's one line.
            Layout.topMargin: body.area.page === BodyArea.Intro ? 16 : 8
            spacing: 8
            Repeater {
                model: body.area.hint
                HintPart {
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}

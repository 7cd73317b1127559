import QtQuick
import QtQuick.Layouts
import Vornix

// Everything about the cursor item, and its three actions at the bottom.
Item {
    id: pane
    objectName: "detail"
    readonly property var detail: App.detail

    ColumnLayout {
        visible: !pane.detail.hasItem
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        spacing: 8
        SerifHeading {
            size: 24
            text: pane.detail.emptyHeading
        }
        UiText {
            Layout.fillWidth: true
            text: pane.detail.emptyHint
            color: App.theme.textFaint
            wrapMode: Text.Wrap
        }
        Item {
            Layout.fillHeight: true
        }
    }

    ColumnLayout {
        visible: pane.detail.hasItem
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        spacing: 0

        // The facts take the height the actions leave and scroll inside it, so that a long
        // title in a small window never pushes the actions out of reach.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0

            Flickable {
                id: about
                objectName: "detail-about"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: facts.implicitHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds

                // Another item starts at its top; a shorter one never stays scrolled past its end.
                readonly property string shown: pane.detail.kindLine + "\n" + pane.detail.project
                                                + "\n" + pane.detail.namePart
                onShownChanged: contentY = 0
                function keepInBounds() {
                    contentY = Math.max(0, Math.min(contentY, contentHeight - height));
                }
                onHeightChanged: keepInBounds()
                onContentHeightChanged: keepInBounds()

                ColumnLayout {
                    id: facts
                    width: about.width
                    spacing: 0

                    UiText {
                        objectName: "detail-kind"
                        Layout.fillWidth: true
                        text: pane.detail.kindLine
                        size: 12.5
                        color: App.theme.textFaint
                        elide: Text.ElideRight
                    }
                    Flow {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        // The parts stand 8 px apart side by side; wrapped lines follow
                        // without a gap.
                        spacing: 0
                        SerifHeading {
                            objectName: "detail-project"
                            size: 30
                            rightPadding: 8
                            text: pane.detail.project
                            visible: text.length > 0
                            width: Math.min(implicitWidth, parent.width)
                            wrapMode: Text.Wrap
                        }
                        SerifHeading {
                            objectName: "detail-name"
                            visible: pane.detail.namePart.length > 0
                            size: 30
                            text: pane.detail.namePart
                            color: App.theme.textFaint
                            width: Math.min(implicitWidth, parent.width)
                            wrapMode: Text.Wrap
                        }
                    }
                    MonoText {
                        objectName: "detail-size"
                        Layout.topMargin: 12
                        Layout.bottomMargin: 16
                        text: pane.detail.size
                        size: 26
                    }
                    UiText {
                        objectName: "detail-verdict"
                        visible: pane.detail.verdict !== DetailArea.NoVerdict
                        Layout.fillWidth: true
                        Layout.bottomMargin: 12
                        text: pane.detail.verdictText
                        size: 13
                        wrapMode: Text.Wrap
                        color: pane.detail.verdictColour
                    }
                    LabeledValue {
                        objectName: "detail-last-change"
                        visible: pane.detail.lastChangeShown
                        Layout.fillWidth: true
                        label: pane.detail.lastChangeLabel
                        value: pane.detail.lastChange
                    }
                    LabeledValue {
                        objectName: "detail-comes-back"
                        Layout.fillWidth: true
                        label: pane.detail.comesBackLabel
                        value: pane.detail.comesBackWith
                        valueFamily: "Geist Mono"
                        valueSize: 12.5
                    }
                    LabeledValue {
                        objectName: "detail-drive"
                        Layout.fillWidth: true
                        label: pane.detail.driveLabel
                        value: pane.detail.drive
                    }
                }
            }
            ScrollMark {
                flickable: about
            }
        }
        ShortcutAction {
            objectName: "a-sel"
            label: pane.detail.selectLabel
            keys: pane.detail.selectKeys
            onActivated: pane.detail.toggleSelect()
        }
        ShortcutAction {
            objectName: "a-keep"
            label: pane.detail.keepLabel
            keys: pane.detail.keepKeys
            onActivated: pane.detail.keep()
        }
        ShortcutAction {
            objectName: "a-reveal"
            label: pane.detail.revealLabel
            keys: pane.detail.revealKeys
            onActivated: pane.detail.reveal()
        }
    }
}

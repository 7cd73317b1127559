import QtQuick
import QtQuick.Layouts
import Vornix

// The settings page: one scroll container whose offset stays put while the page is redrawn,
// holding a centred column at most 720 px wide. Everything it shows comes from App.settings;
// every click goes to one of its handlers.
Item {
    // The offset lasts while the page is shown; opened again, it starts at the top.
    onVisibleChanged: if (!visible) page.contentY = 0

    Flickable {
        id: page
        objectName: "auto-scroll"
        anchors.fill: parent

        readonly property var s: App.settings
        readonly property var t: App.settings.texts

        contentWidth: width
        contentHeight: centre.height
        clip: true
        pixelAligned: true  // a scrolled page keeps its hairlines sharp
        boundsBehavior: Flickable.StopAtBounds
        // A job can shorten the page (a preview dropped); keep the offset inside it.
        onContentHeightChanged: {
            const bottom = Math.max(0, contentHeight - height)
            if (contentY > bottom) contentY = bottom
        }

        Item {
            id: centre
            width: page.width
            height: column.height + 32 + 48

            Column {
                id: column
                objectName: "settings-column"
                width: Math.min(720, centre.width) - 64
                x: Math.round((centre.width - width) / 2)  // hairlines on whole pixels
                y: 32
                spacing: 0

                SerifHeading {
                    width: column.width
                    text: page.t.title
                    size: 34
                }

                // Appearance
                SettingsSectionHeading { title: page.t.appearance }
                SettingsRow {
                    label: page.t.theme
                    description: page.t.themeDescription
                    Repeater {
                        model: page.s.themeOptions
                        SettingsChoice {
                            required property var modelData
                            required property int index
                            objectName: modelData.id
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: page.s.themeOption(index)
                        }
                    }
                }

                // Drives
                SettingsSectionHeading { title: page.t.drives }
                Repeater {
                    model: page.s.drives
                    SettingsRow {
                        required property var modelData
                        required property int index
                        label: modelData.label
                        description: modelData.description
                        SettingsSwitchBox {
                            objectName: modelData.id
                            on: modelData.on
                            onClicked: page.s.driveSwitch(index)
                        }
                    }
                }
                SettingsRow {
                    label: page.t.scanOneFolder
                    description: page.t.scanOneFolderDescription
                    PushButton {
                        width: Math.ceil(implicitWidth)  // whole pixels: a sharp frame
                        objectName: "folder"
                        label: page.t.chooseFolder
                        primary: false
                        active: page.s.chooseFolderEnabled
                        onActivated: page.s.chooseFolder()
                    }
                }

                // Clearing
                SettingsSectionHeading { title: page.t.clearing }
                SettingsRow {
                    label: page.t.sendClearedTo
                    description: page.t.sendClearedToDescription
                    Repeater {
                        model: page.s.manualTargets
                        SettingsChoice {
                            required property var modelData
                            required property int index
                            objectName: modelData.id
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: index === 0 ? page.s.manualTargetTrash()
                                                   : page.s.manualTargetPermanent()
                        }
                    }
                }

                // Auto-clean
                SettingsSectionHeading { title: page.t.autoClean }
                Item {
                    width: column.width
                    height: 12 + card.height

                    Rectangle {
                        id: card
                        objectName: "master"
                        y: 12
                        width: parent.width
                        height: cardRow.implicitHeight + 32
                        radius: 12
                        border.width: 1
                        border.color: App.theme.border
                        color: cardArea.containsMouse ? App.theme.hover : App.theme.panel

                        function press() {
                            if (enabled) page.s.toggleAutoClean();
                        }
                        // The card is the switch: its title names it, its line describes it.
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: cardTitle.text
                        Accessible.description: page.s.masterText
                        Accessible.checkable: true
                        Accessible.checked: page.s.autoCleanOn
                        Accessible.onPressAction: press()
                        Accessible.onToggleAction: press()

                        RowLayout {
                            id: cardRow
                            anchors.fill: parent
                            anchors.margins: 16
                            spacing: 16

                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                spacing: 0
                                UiText {
                                    id: cardTitle
                                    Layout.fillWidth: true
                                    text: page.t.cleanAutomatically
                                    size: 15
                                    font.weight: 500
                                    color: App.theme.text
                                }
                                UiText {
                                    objectName: "master-text"
                                    Layout.fillWidth: true
                                    text: page.s.masterText
                                    size: 13
                                    color: page.s.autoCleanOn ? App.theme.green : App.theme.textFaint
                                    wrapMode: Text.Wrap
                                }
                            }
                            SettingsSwitch {
                                on: page.s.autoCleanOn
                            }
                        }

                        MouseArea {
                            id: cardArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: card.press()
                        }
                    }
                }

                SettingsCaption { title: page.t.rules }
                SettingsRow {
                    label: page.t.unusedFor
                    description: page.t.unusedForDescription
                    Repeater {
                        model: page.s.dayOptions
                        SettingsChoice {
                            required property var modelData
                            required property int index
                            objectName: modelData.id
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: page.s.daysOption(index)
                        }
                    }
                }
                Repeater {
                    model: page.s.categories
                    SettingsRow {
                        required property var modelData
                        required property int index
                        label: modelData.label
                        description: modelData.description
                        SettingsSwitchBox {
                            objectName: modelData.id
                            on: modelData.on
                            onClicked: page.s.categorySwitch(index)
                        }
                    }
                }
                SettingsRow {
                    label: page.t.sendTo
                    description: page.t.sendToDescription
                    Repeater {
                        model: page.s.autoCleanTargets
                        SettingsChoice {
                            required property var modelData
                            required property int index
                            objectName: modelData.id
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: index === 0 ? page.s.autoCleanTrash()
                                                   : page.s.autoCleanPermanent()
                        }
                    }
                }

                SettingsCaption { title: page.t.where }
                SettingsRow {
                    label: page.t.lookIn
                    description: page.s.lookIn
                    PushButton {
                        width: Math.ceil(implicitWidth)  // whole pixels: a sharp frame
                        objectName: "add-folder"
                        label: page.t.addFolder
                        primary: false
                        onActivated: page.s.addFolder()
                    }
                }
                Repeater {
                    model: page.s.folders
                    SettingsPathLine {
                        required property string modelData
                        required property int index
                        path: modelData
                        removeId: "rm-f-" + index
                        onRemove: page.s.removeFolder(index)
                    }
                }

                SettingsCaption { title: page.t.neverClean }
                UiText {
                    visible: page.s.kept.length === 0
                    width: column.width
                    topPadding: 12
                    bottomPadding: 12
                    text: page.s.nothingKeptText
                    size: 13
                    color: App.theme.textFaint
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: page.s.kept
                    SettingsPathLine {
                        required property string modelData
                        required property int index
                        path: modelData
                        removeId: "rm-k-" + index
                        onRemove: page.s.removeKept(index)
                    }
                }

                SettingsCaption { title: page.t.previewCaption }
                SettingsRow {
                    label: page.t.rulesMatch
                    description: page.s.previewText
                    descriptionColor: page.s.previewFailed ? App.theme.red : App.theme.textFaint
                    Row {
                        spacing: 8
                        PushButton {
                            width: Math.ceil(implicitWidth)  // whole pixels: a sharp frame
                            objectName: "preview"
                            label: page.t.preview
                            primary: false
                            active: page.s.autoCleanButtonsEnabled
                            onActivated: page.s.preview()
                        }
                        PushButton {
                            width: Math.ceil(implicitWidth)  // whole pixels: a sharp frame
                            objectName: "run-now"
                            label: page.t.runNow
                            primary: true
                            active: page.s.autoCleanButtonsEnabled
                            onActivated: page.s.runNow()
                        }
                    }
                }
                Repeater {
                    model: page.s.previewLines
                    SettingsLine {
                        required property var modelData
                        required property int index
                        objectName: "preview-line-" + index
                        padding: 7
                        UiText {
                            Layout.alignment: Qt.AlignBottom
                            text: modelData.project
                            size: 13.5
                            font.weight: 500
                            color: App.theme.text
                        }
                        UiText {
                            Layout.alignment: Qt.AlignBottom
                            Layout.leftMargin: 8
                            text: modelData.name
                            size: 13.5
                            color: App.theme.textMuted
                        }
                        UiText {
                            Layout.alignment: Qt.AlignBottom
                            Layout.leftMargin: 8
                            text: modelData.idle
                            size: 12.5
                            color: App.theme.textFaint
                        }
                        LeaderLine {
                            Layout.alignment: Qt.AlignBottom
                            Layout.fillWidth: true
                            Layout.minimumWidth: 12
                            Layout.leftMargin: 8
                            Layout.rightMargin: 8
                            Layout.bottomMargin: 4 + 3
                        }
                        UiText {
                            Layout.alignment: Qt.AlignBottom
                            text: modelData.size
                            font.family: "Geist Mono"
                            size: 12.5
                            color: App.theme.text
                        }
                    }
                }
                UiText {
                    objectName: "preview-more"
                    visible: page.s.previewMore !== ""
                    topPadding: 4
                    bottomPadding: 4
                    text: page.s.previewMore
                    size: 12.5
                    color: App.theme.textFaint
                }

                SettingsCaption { title: page.t.background }
                Column {
                    width: column.width
                    topPadding: 12
                    spacing: 8
                    Repeater {
                        model: page.s.backgroundNotes
                        SettingsBullet {
                            required property string modelData
                            text: modelData
                        }
                    }
                }

                SettingsCaption { title: page.t.history }
                UiText {
                    visible: page.s.history.length === 0
                    width: column.width
                    topPadding: 12
                    bottomPadding: 12
                    text: page.s.noRunsText
                    size: 13
                    color: App.theme.textFaint
                }
                Repeater {
                    model: page.s.history
                    SettingsLine {
                        required property var modelData
                        required property int index
                        objectName: "history-line-" + index
                        padding: 5
                        UiText {
                            Layout.alignment: Qt.AlignBottom
                            text: modelData.label
                            size: 13.5
                            color: App.theme.textFaint
                        }
                        LeaderLine {
                            Layout.alignment: Qt.AlignBottom
                            Layout.fillWidth: true
                            Layout.minimumWidth: 12
                            Layout.leftMargin: 8
                            Layout.rightMargin: 8
                            Layout.bottomMargin: 4 + 3
                        }
                        UiText {
                            Layout.alignment: Qt.AlignBottom
                            text: modelData.value
                            size: 13.5
                            color: modelData.isNote ? App.theme.yellow : App.theme.text
                        }
                    }
                }

                // About
                SettingsSectionHeading { title: page.t.about }
                SettingsRow {
                    label: page.s.version
                    Repeater {
                        model: page.s.links
                        TextButton {
                            required property var modelData
                            required property int index
                            objectName: modelData.id
                            Accessible.role: Accessible.Link
                            text: modelData.label
                            onActivated: page.s.openLink(index)
                        }
                    }
                }
                SettingsRow {
                    label: page.t.updates
                    description: page.s.updateDescription
                    PushButton {
                        width: Math.ceil(implicitWidth)  // whole pixels: a sharp frame
                        visible: page.s.updateButton.id !== undefined
                        objectName: page.s.updateButton.id ?? ""
                        label: page.s.updateButton.label ?? ""
                        primary: page.s.updateButton.primary ?? false
                        onActivated: page.s.updateButtonClicked()
                    }
                }
                SettingsRow {
                    label: page.t.checkAutomatically
                    description: page.t.checkAutomaticallyDescription
                    SettingsSwitchBox {
                        objectName: "auto-update"
                        on: page.s.checkUpdates
                        onClicked: page.s.toggleCheckUpdates()
                    }
                }
            }
        }
    }

    ScrollMark {
        flickable: page
        x: page.width - width - 4
    }
}

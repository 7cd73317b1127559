import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Vornix

// The main window. It draws its own title bar: the header is the top of the window, with the
// window buttons at (18, 22), and the edges resize it. Its title, size and minimum size are
// the shell's, set before it is shown.
Window {
    id: window
    objectName: "window"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: App.theme.background
    visible: false

    Shortcut {
        sequences: ["Ctrl+Q", "Meta+Q"]
        context: Qt.ApplicationShortcut
        onActivated: App.quit()
    }

    Item {
        id: root
        objectName: "main"
        anchors.fill: parent
        focus: true

        Keys.onPressed: (event) => {
            if (App.alert.shown) {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) App.alert.answer(0);
                else if (event.key === Qt.Key_Escape) App.alert.cancel();
                event.accepted = true;
                return;
            }
            event.accepted = App.keyDown(event.key, event.modifiers, event.text);
        }

        // A left press that no element takes gives the main view the focus again.
        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => {
                App.focusView();
                mouse.accepted = false;
            }
        }

        // What the alert or the editor's backdrop covers is disabled, so that no press reaches
        // it, neither a click nor a screen reader's.
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            enabled: !App.alert.shown

            HeaderBar {
                Layout.fillWidth: true
                window: window
            }
            Banners {
                Layout.fillWidth: true
                Layout.fillHeight: false
                enabled: !App.body.editorShown
            }
            Item {
                objectName: "body"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 0
                enabled: !App.body.editorShown

                SettingsPage {
                    anchors.fill: parent
                    visible: App.body.page === BodyArea.Settings
                }
                ListArea {
                    id: listArea
                    anchors.fill: parent
                    visible: App.body.page === BodyArea.ListArea
                }
                CentredBody {
                    objectName: App.body.page === BodyArea.Intro ? "intro" : "empty-result"
                    anchors.fill: parent
                    visible: App.body.page === BodyArea.Intro || App.body.page === BodyArea.EmptyResult
                }
            }
            SelectionFooter {
                Layout.fillWidth: true
                visible: App.body.footerShown
                enabled: !App.body.editorShown
            }
        }

        FilterEditor {
            id: editor
            anchors.fill: parent
            anchors.topMargin: Metrics.filterEditorTop
            visible: App.body.editorShown
            enabled: !App.alert.shown
        }

        WindowButtons {
            x: 18
            y: 22
            window: window
            enabled: !App.alert.shown
        }
        ResizeEdges {
            anchors.fill: parent
            window: window
        }
        AlertOverlay {
            anchors.fill: parent
            visible: App.alert.shown
        }
    }

    Connections {
        target: App
        function onFocusRequested() {
            root.forceActiveFocus();
        }
        function onScrollRequested(list, row) {
            const view = list === 0 ? editor.list : listArea.list;
            if (row < 0) view.positionViewAtBeginning();
            else view.positionViewAtIndex(row, ListView.Contain);
        }
    }
}

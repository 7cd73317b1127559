import QtQuick
import QtQuick.Layouts
import Vornix

// The top of the window and its title bar: the mark, the search field, the settings link and
// the Scan or Stop button. Dragging where no child takes the press moves the window; clicks
// there go to the title-bar handler, which acts on a double click.
Item {
    id: header
    objectName: "header"
    property var window
    implicitHeight: 76

    MouseArea {
        anchors.fill: parent
        property point pressedAt
        property bool moving: false
        onPressed: (mouse) => {
            pressedAt = Qt.point(mouse.x, mouse.y);
            moving = false;
        }
        onPositionChanged: (mouse) => {
            if (moving || !pressed) return;
            if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 4) return;
            moving = true;
            header.window.startSystemMove();
        }
        onClicked: if (!moving) App.titleBarClicked(1)
        onDoubleClicked: App.titleBarClicked(2)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Metrics.headerMargin
        anchors.rightMargin: Metrics.headerMargin
        anchors.topMargin: 14
        spacing: Metrics.headerMargin

        // Mark area.
        RowLayout {
            Layout.preferredWidth: Metrics.headerSideWidth
            Layout.minimumWidth: Metrics.headerSideWidth
            Layout.maximumWidth: Metrics.headerSideWidth
            spacing: 8
            Item {
                Layout.preferredWidth: 64 - 8
            }
            Image {
                objectName: "logo"
                source: "qrc:/vornix/logo.png"
                sourceSize: Qt.size(44, 44)
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                smooth: true
                mipmap: true
            }
            SerifHeading {
                size: 21
                text: App.header.title
            }
            Item {
                Layout.fillWidth: true
            }
        }
        // Middle area.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 0
            SearchField {
                anchors.verticalCenter: parent.verticalCenter
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Metrics.searchFieldMaxWidth)
            }
        }
        // Action area: a fixed width, the link and the button at its right edge. A plain row
        // places them by their real widths; the layout kept the link's first, empty width.
        Item {
            Layout.preferredWidth: Metrics.headerSideWidth
            Layout.minimumWidth: Metrics.headerSideWidth
            Layout.maximumWidth: Metrics.headerSideWidth
            Layout.fillHeight: true
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                UiText {
                    objectName: "settings-link"
                    anchors.verticalCenter: parent.verticalCenter
                    text: App.header.settingsLabel
                    size: 13.5
                    font.underline: App.header.settingsOpen
                    color: linkArea.containsMouse ? App.theme.text : App.header.settingsColour
                    function press() {
                        if (enabled) App.header.toggleSettings();
                    }
                    // Opens and closes the page: checked while it is open.
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.checkable: true
                    Accessible.checked: App.header.settingsOpen
                    Accessible.onPressAction: press()
                    MouseArea {
                        id: linkArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: parent.press()
                    }
                }
                PushButton {
                    objectName: App.header.buttonId
                    anchors.verticalCenter: parent.verticalCenter
                    label: App.header.buttonLabel
                    primary: App.header.buttonPrimary
                    active: App.header.buttonEnabled
                    onActivated: App.header.scanning ? App.header.stop() : App.header.scan()
                }
            }
        }
    }
}

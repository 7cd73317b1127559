import QtQuick
import QtQuick.Window
import Vornix

// The client-side close, minimise and maximise buttons; their glyphs show while hovered.
Row {
    id: buttons
    property var window
    spacing: 8
    property bool hovered: closeArea.containsMouse || minArea.containsMouse || maxArea.containsMouse
    readonly property var texts: App.header.windowButtons

    component WindowButton: Rectangle {
        id: circle
        property string glyph
        property alias area: mouse
        signal activated
        function press() {
            if (enabled) activated();
        }
        // The glyphs show only while hovered, so each button is named by what it does.
        Accessible.role: Accessible.Button
        Accessible.onPressAction: press()
        width: 12
        height: 12
        radius: 6
        UiText {
            anchors.centerIn: parent
            visible: buttons.hovered
            text: circle.glyph
            size: 10
            font.weight: 700
            color: App.theme.background
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            anchors.margins: -3
            hoverEnabled: true
            onClicked: circle.press()
        }
    }

    WindowButton {
        id: closeButton
        objectName: "window-close"
        color: App.theme.red
        glyph: buttons.texts.close.glyph
        Accessible.name: buttons.texts.close.name
        onActivated: buttons.window.close()
    }
    WindowButton {
        id: minButton
        objectName: "window-minimize"
        color: App.theme.yellow
        glyph: buttons.texts.minimise.glyph
        Accessible.name: buttons.texts.minimise.name
        onActivated: buttons.window.showMinimized()
    }
    WindowButton {
        id: maxButton
        objectName: "window-maximize"
        color: App.theme.green
        glyph: buttons.texts.maximise.glyph
        Accessible.name: buttons.window && buttons.window.visibility === Window.Maximized
                         ? buttons.texts.restore : buttons.texts.maximise.name
        onActivated: buttons.window.visibility === Window.Maximized ? buttons.window.showNormal()
                                                                      : buttons.window.showMaximized()
    }
    property alias closeArea: closeButton.area
    property alias minArea: minButton.area
    property alias maxArea: maxButton.area
}

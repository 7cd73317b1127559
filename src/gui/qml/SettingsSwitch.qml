import QtQuick
import Vornix

// The on/off switch of the settings page. It has no click of its own: the box around it
// carries the click, and the next frame draws the new state.
Rectangle {
    id: track

    property bool on: false

    implicitWidth: 34
    implicitHeight: 20
    radius: height / 2
    color: on ? App.theme.text : App.theme.border

    Rectangle {
        x: track.on ? track.width - width - 2 : 2
        y: 2
        width: 16
        height: 16
        radius: 8
        color: App.theme.background
    }
}

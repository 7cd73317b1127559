import QtQuick
import Vornix

// A note with a short dash before its first line.
Item {
    id: bullet

    property string text
    property color textColor: App.theme.textMuted
    property color dashColor: App.theme.textFaint

    width: parent ? parent.width : 0
    implicitHeight: label.implicitHeight

    Rectangle {
        x: 2
        y: 10
        width: 6
        height: 1
        color: bullet.dashColor
    }

    UiText {
        id: label
        x: 16
        width: bullet.width - 16
        text: bullet.text
        size: 13.5
        color: bullet.textColor
        wrapMode: Text.Wrap
    }
}

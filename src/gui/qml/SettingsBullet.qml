import QtQuick
import Vornix

// A note with a short dash before its first line.
Item {
    id: bullet

    property string text

    width: parent ? parent.width : 0
    implicitHeight: label.implicitHeight

    Rectangle {
        x: 2
        y: 10
        width: 6
        height: 1
        color: App.theme.textFaint
    }

    UiText {
        id: label
        x: 16
        width: bullet.width - 16
        text: bullet.text
        size: 13.5
        color: App.theme.textMuted
        wrapMode: Text.Wrap
    }
}

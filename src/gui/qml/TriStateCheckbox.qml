import QtQuick
import Vornix

// 0 unchecked, 1 checked, 2 partly checked.
Rectangle {
    property int checkState: 0
    width: 15
    height: 15
    radius: 4
    color: checkState === 0 ? "transparent" : App.theme.text
    border.width: checkState === 0 ? 1 : 0
    border.color: App.theme.border
    UiText {
        anchors.centerIn: parent
        visible: parent.checkState !== 0
        text: App.theme.checkboxGlyphs[parent.checkState]
        size: 10
        font.weight: 700
        color: App.theme.background
    }
}

import QtQuick
import Vornix

// One of the texts side by side of which the current one is selected (underlined).
UiText {
    id: choice

    property bool selected: false
    signal clicked

    // One of a row's options: the settings row around it names the group.
    function press() {
        if (enabled) clicked();
    }

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: press()
    Accessible.onToggleAction: press()

    color: selected || area.containsMouse ? App.theme.text : App.theme.textFaint
    font.weight: selected ? 500 : Font.Normal
    font.underline: selected

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: choice.press()
    }
}

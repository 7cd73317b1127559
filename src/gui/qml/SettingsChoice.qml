import QtQuick
import Vornix

// One of the texts side by side of which the current one is selected (underlined).
UiText {
    id: choice

    property bool selected: false
    signal clicked

    color: selected || area.containsMouse ? App.theme.text : App.theme.textFaint
    font.weight: selected ? 500 : Font.Normal
    font.underline: selected

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: choice.clicked()
    }
}

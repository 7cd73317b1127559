import QtQuick
import Vornix

// Text in the window's base font; never read as markup, whatever a file name holds.
Text {
    // In logical pixels; fonts take points, so the size goes through the screen's density.
    property real size: 14
    font.family: "Geist"
    font.pointSize: size * App.theme.pointsPerPixel
    color: App.theme.text
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}

import QtQuick
import Vornix

// Drawn steadily: it does not blink.
Rectangle {
    width: 1.5
    height: 18
    color: App.theme.text
}

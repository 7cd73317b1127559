import QtQuick
import Vornix

// A section of the settings page: 48 px above it, a serif title and a 2 px rule under it.
Item {
    id: heading

    property string title

    width: parent ? parent.width : 0
    implicitHeight: 48 + label.height + 12 + 2

    SerifHeading {
        id: label
        y: 48
        width: heading.width
        text: heading.title
        size: 24
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: heading.width
        height: 2
        color: App.theme.border
    }
}

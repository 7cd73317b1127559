import QtQuick
import Vornix

// A subsection caption: the title in capitals, then a hairline across the rest of the row.
Item {
    id: caption

    property string title

    width: parent ? parent.width : 0
    implicitHeight: 32 + label.height + 4

    UiText {
        id: label
        y: 32
        text: App.settings.caption(caption.title)
        size: 11.5
        font.weight: 600
        color: App.theme.textMuted
    }

    Rectangle {
        x: label.width + 12
        anchors.verticalCenter: label.verticalCenter
        width: Math.max(0, caption.width - x)
        height: 1
        color: App.theme.divider
    }
}

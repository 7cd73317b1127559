import QtQuick
import Vornix

// One part of a key hint line: a word, a key badge (kind 1) or a separator (kind 2).
Item {
    id: part
    required property var modelData
    property color separatorColor: App.theme.textFaint
    implicitWidth: modelData.kind === 1 ? badge.implicitWidth : label.implicitWidth
    implicitHeight: modelData.kind === 1 ? badge.implicitHeight : label.implicitHeight
    UiText {
        id: label
        visible: part.modelData.kind !== 1
        text: part.modelData.text
        size: 12.5
        color: part.modelData.kind === 2 ? part.separatorColor : App.theme.textFaint
    }
    KeyBadge {
        id: badge
        visible: part.modelData.kind === 1
        text: part.modelData.text
    }
}

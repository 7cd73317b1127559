import QtQuick
import Vornix

// One part of a key hint line: a word, a key badge (kind 1) or a separator (kind 2).
Item {
    id: part
    required property int kind
    required property string text
    property color separatorColor: App.theme.textFaint
    implicitWidth: kind === 1 ? badge.implicitWidth : label.implicitWidth
    implicitHeight: kind === 1 ? badge.implicitHeight : label.implicitHeight
    UiText {
        id: label
        visible: part.kind !== 1
        text: part.kind !== 1 ? part.text : ""
        size: 12.5
        color: part.kind === 2 ? part.separatorColor : App.theme.textFaint
    }
    KeyBadge {
        id: badge
        visible: part.kind === 1
        text: part.kind === 1 ? part.text : ""
    }
}

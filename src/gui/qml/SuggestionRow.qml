import QtQuick
import QtQuick.Layouts
import Vornix

// One suggestion, 62 px high: its value block, "current" when it is the edited chip, the
// match count, the size and, when highlighted, the enter mark.
Rectangle {
    id: row
    required property int index
    required property string criteria
    required property string kindName
    required property bool highlighted
    required property string currentText
    required property string enterBadge
    required property string countText
    required property string sizeText
    required property color valueBorder

    objectName: "sug-" + index
    width: ListView.view ? ListView.view.width : 0
    height: Metrics.suggestionRowHeight
    radius: 10
    color: highlighted ? App.theme.highlight : (area.containsMouse ? App.theme.hover : "transparent")

    function apply() {
        if (enabled) App.editor.applySuggestion(index);
    }

    // Read as drawn: the value and its kind, then "current", the match count and the size; the
    // highlighted row is the selected one.
    // A pooled row keeps its last texts and counts as visible, though it is not drawn.
    property bool pooled: false
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false

    Accessible.role: Accessible.ListItem
    Accessible.ignored: pooled
    Accessible.name: criteria + " " + kindName
    Accessible.description: [currentText, countText, sizeText].filter(part => part.length > 0).join(", ")
    Accessible.selectable: true
    Accessible.selected: highlighted
    Accessible.onPressAction: apply()
    // A row being pooled or destroyed has no view left.
    onIndexChanged: if (ListView.view) ListView.view.orderRowsLater()
    Component.onCompleted: if (ListView.view) ListView.view.orderRowsLater()

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.apply()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 16
        Rectangle {
            implicitWidth: valueColumn.implicitWidth + 24
            implicitHeight: valueColumn.implicitHeight + 10
            radius: 8
            color: App.theme.panel
            border.width: 1
            border.color: row.valueBorder
            Column {
                id: valueColumn
                x: 12
                y: 5
                UiText {
                    text: row.criteria
                    size: 15
                    font.weight: 500
                }
                UiText {
                    text: row.kindName
                    size: 12
                    color: App.theme.textFaint
                }
            }
        }
        UiText {
            visible: text.length > 0
            text: row.currentText
            size: 12.5
            color: App.theme.textFaint
        }
        Item { Layout.fillWidth: true }
        UiText {
            text: row.countText
            size: 12.5
            color: App.theme.textFaint
        }
        MonoText {
            Layout.preferredWidth: 90
            horizontalAlignment: Text.AlignRight
            text: row.sizeText
            size: 13
        }
        Item {
            Layout.preferredWidth: 24
            implicitHeight: 18
            // Only the highlighted row shows the badge, so only it makes one: rows come and go
            // by the screenful as the list changes.
            Loader {
                active: row.enterBadge.length > 0
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: KeyBadge {
                    text: row.enterBadge
                }
            }
        }
    }
}

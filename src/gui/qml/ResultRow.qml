import QtQuick
import QtQuick.Layouts
import Vornix

// One row of "lines", 40 px high: a group header (its 32 px bar at the bottom) or an item.
Item {
    id: row
    required property int index
    required property bool isHeader
    required property var itemIndex
    required property int checkState
    required property bool isCursor
    required property string project
    required property string name
    required property string idle
    required property string keptText
    required property string size
    required property string groupName
    required property color nameColour
    required property color barColour
    required property string countText

    width: ListView.view ? ListView.view.width : 0
    height: 40

    // What the row shows, for a screen reader: an item by its project, name and size, a header
    // by its group, count and size.
    readonly property string accessibleName:
        (isHeader ? [groupName, countText, size] : [project, name, size])
            .filter(part => part.length > 0).join(", ")

    // Clicks and a screen reader's presses run the same functions; a header has no click of its
    // own.
    function click() {
        if (enabled && !isHeader) App.results.clickRow(itemIndex, 1);
    }
    function toggle() {
        if (enabled) App.results.toggleRow(itemIndex);
    }
    function toggleGroup() {
        if (enabled) App.results.toggleGroup(index, checkState);
    }

    // A pooled row keeps its last texts and counts as visible, though it is not drawn.
    property bool pooled: false
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false

    Accessible.role: Accessible.ListItem
    Accessible.ignored: pooled
    Accessible.name: accessibleName
    Accessible.description: isHeader ? "" : [idle, keptText].filter(part => part.length > 0).join(" ")
    // The cursor row is the selected one.
    Accessible.selectable: !isHeader
    Accessible.selected: isCursor
    Accessible.onPressAction: click()
    // A row being pooled or destroyed has no view left.
    onIndexChanged: if (ListView.view) ListView.view.orderRowsLater()
    Component.onCompleted: if (ListView.view) ListView.view.orderRowsLater()

    // Item row.
    Rectangle {
        objectName: row.isHeader ? "" : "row-" + row.itemIndex
        visible: !row.isHeader
        anchors.fill: parent
        radius: 8
        color: row.isCursor ? App.theme.highlight
                            : (rowArea.containsMouse ? App.theme.hover : "transparent")
        MouseArea {
            id: rowArea
            anchors.fill: parent
            hoverEnabled: !row.isHeader
            cursorShape: Qt.PointingHandCursor
            onClicked: row.click()
            onDoubleClicked: App.results.clickRow(row.itemIndex, 2)
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 34
            anchors.rightMargin: 12
            spacing: 12
            Item {
                objectName: row.isHeader ? "" : "cb-" + row.itemIndex
                implicitWidth: 23
                implicitHeight: 23
                Accessible.role: Accessible.CheckBox
                Accessible.ignored: row.pooled || row.isHeader
                Accessible.name: row.accessibleName
                Accessible.checkable: true
                Accessible.checked: row.checkState === 1
                Accessible.onPressAction: row.toggle()
                Accessible.onToggleAction: row.toggle()
                TriStateCheckbox {
                    anchors.centerIn: parent
                    checkState: row.checkState
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.toggle()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                clip: true
                spacing: 8
                UiText {
                    Layout.minimumWidth: implicitWidth
                    text: row.project
                    font.weight: 500
                }
                UiText {
                    Layout.minimumWidth: implicitWidth
                    visible: row.name.length > 0
                    text: row.name
                    color: App.theme.textMuted
                }
                UiText {
                    Layout.preferredWidth: implicitWidth
                    Layout.maximumWidth: implicitWidth
                    Layout.minimumWidth: 0
                    text: row.idle
                    size: 12.5
                    color: App.theme.textFaint
                    elide: Text.ElideRight
                }
                UiText {
                    Layout.minimumWidth: implicitWidth
                    visible: text.length > 0
                    text: row.keptText
                    size: 12
                    color: App.theme.textFaint
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            MonoText {
                text: row.size
                size: 13
            }
        }
    }

    // Group header.
    Rectangle {
        objectName: row.isHeader ? "head-" + row.index : ""
        visible: row.isHeader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 32
        radius: 8
        color: row.barColour
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12
            Item {
                objectName: row.isHeader ? "head-cb-" + row.index : ""
                implicitWidth: 23
                implicitHeight: 23
                // Checks or unchecks the whole group, named by it.
                Accessible.role: Accessible.CheckBox
                Accessible.ignored: row.pooled || !row.isHeader
                Accessible.name: row.groupName
                Accessible.checkable: true
                Accessible.checked: row.checkState === 1
                Accessible.checkStateMixed: row.checkState === 2
                Accessible.onPressAction: row.toggleGroup()
                Accessible.onToggleAction: row.toggleGroup()
                TriStateCheckbox {
                    anchors.centerIn: parent
                    checkState: row.checkState
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.toggleGroup()
                }
            }
            UiText {
                text: row.groupName
                size: 11.5
                font.weight: 600
                color: row.nameColour
            }
            UiText {
                text: row.countText
                size: 12.5
                color: App.theme.textFaint
            }
            Item {
                Layout.fillWidth: true
            }
            MonoText {
                text: row.size
                size: 12.5
                color: App.theme.textMuted
            }
        }
    }
}

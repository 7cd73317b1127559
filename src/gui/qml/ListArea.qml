import QtQuick
import QtQuick.Layouts
import Vornix

// The result list (or its placeholder) and the detail pane beside it.
RowLayout {
    property alias list: lines
    spacing: 0

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 0

        RowList {
            id: lines
            objectName: "lines"
            Accessible.role: Accessible.List
            visible: App.body.listHasRows
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            topMargin: 8
            bottomMargin: 8
            clip: true
            model: App.results
            reuseItems: true
            // Only the rows on screen are built.
            cacheBuffer: 0
            boundsBehavior: Flickable.StopAtBounds
            delegate: ResultRow {}

            // The model keeps the rows on screen in place through its updates.
            function reportVisible() {
                const first = indexAt(width / 2, contentY + 1);
                const last = indexAt(width / 2, contentY + height - 1);
                App.results.setVisibleRows(first < 0 ? 0 : first, last < 0 ? Math.max(first, 0) + 40 : last);
            }
            onContentYChanged: reportVisible()
            onHeightChanged: reportVisible()
            onCountChanged: reportVisible()
        }
        ScrollMark {
            flickable: lines
        }
        ColumnLayout {
            objectName: "placeholder"
            visible: !App.body.listHasRows
            anchors.centerIn: parent
            spacing: 4
            UiText {
                objectName: "placeholder-text"
                text: App.body.placeholder
                color: App.theme.textFaint
            }
        }
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: App.theme.divider
        }
    }
    DetailPane {
        Layout.fillHeight: true
        Layout.preferredWidth: 400
        Layout.minimumWidth: 400
        Layout.maximumWidth: 400
    }
}

import QtQuick
import Vornix
import QtQuick.Layouts

// A line of texts aligned at their bottom edge, with padding above and below: a preview
// item or a run of the history.
Item {
    id: line

    property real padding: 5
    default property alias parts: row.data

    width: parent ? parent.width : 0
    implicitHeight: row.implicitHeight + 2 * padding

    RowLayout {
        id: row
        y: line.padding
        width: line.width
        spacing: 0
    }
}

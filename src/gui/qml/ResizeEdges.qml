import QtQuick
import QtQuick.Window

// The window's edges and corners, which resize it through the window manager.
Item {
    id: edges
    property var window
    readonly property int grip: 6
    visible: window.visibility !== Window.Maximized && window.visibility !== Window.FullScreen

    component Edge: MouseArea {
        property int sides
        hoverEnabled: true
        onPressed: edges.window.startSystemResize(sides)
    }

    Edge { sides: Qt.LeftEdge; x: 0; y: edges.grip; width: edges.grip; height: parent.height - 2 * edges.grip; cursorShape: Qt.SizeHorCursor }
    Edge { sides: Qt.RightEdge; x: parent.width - edges.grip; y: edges.grip; width: edges.grip; height: parent.height - 2 * edges.grip; cursorShape: Qt.SizeHorCursor }
    Edge { sides: Qt.TopEdge; x: edges.grip; y: 0; width: parent.width - 2 * edges.grip; height: edges.grip; cursorShape: Qt.SizeVerCursor }
    Edge { sides: Qt.BottomEdge; x: edges.grip; y: parent.height - edges.grip; width: parent.width - 2 * edges.grip; height: edges.grip; cursorShape: Qt.SizeVerCursor }
    Edge { sides: Qt.TopEdge | Qt.LeftEdge; x: 0; y: 0; width: edges.grip; height: edges.grip; cursorShape: Qt.SizeFDiagCursor }
    Edge { sides: Qt.BottomEdge | Qt.RightEdge; x: parent.width - edges.grip; y: parent.height - edges.grip; width: edges.grip; height: edges.grip; cursorShape: Qt.SizeFDiagCursor }
    Edge { sides: Qt.TopEdge | Qt.RightEdge; x: parent.width - edges.grip; y: 0; width: edges.grip; height: edges.grip; cursorShape: Qt.SizeBDiagCursor }
    Edge { sides: Qt.BottomEdge | Qt.LeftEdge; x: 0; y: parent.height - edges.grip; width: edges.grip; height: edges.grip; cursorShape: Qt.SizeBDiagCursor }
}

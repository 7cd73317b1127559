import QtQuick
import Vornix

// A list whose rows a screen reader takes in row order (see RowOrder). Its delegates ask for the
// order to be mended when they are made or take another index.
ListView {
    id: list

    function orderRowsLater() {
        order.sortLater();
    }

    RowOrder {
        id: order
        content: list.contentItem
    }
}

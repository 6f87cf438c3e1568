import QtQuick
import Portal.Ui
import Portal.Views

TableRowView {
    id: root

    property alias color: plate.color

    objectName: "tableRow"
    height: Theme.touch

    RowPlate { id: plate; color: root.isOdd ? Theme.row : Qt.rgba(1, 1, 1, Theme.row.a / 2) }
    Item { objectName: "cells"; anchors.fill: parent }
}

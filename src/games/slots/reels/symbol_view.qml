import QtQuick
import Portal.Ui
import Portal.Slots

SymbolView {
    id: cell

    width: 150
    height: 126
    transformOrigin: Item.Center

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 18
        color: cell.isFreeSpin ? "#3a2a6e" : "#1f1238"
        border.width: cell.isHighlighted ? 5 : 1
        border.color: cell.isHighlighted ? Theme.gold : "#4d3a7a"
    }
    // The reel's strip draws its pictures at this size too.
    Picture {
        objectName: "symbol"
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - 26
        height: width
    }
}

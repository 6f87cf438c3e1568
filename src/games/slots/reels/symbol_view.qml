import QtQuick
import Portal.Ui
import Portal.Slots

SymbolView {
    id: cell

    width: 150
    height: 126
    transformOrigin: Item.Center

    // The plain look and the lit one are both made with the cell; lighting it swaps them by opacity, which evaluates
    // nothing.
    Rectangle {
        objectName: "plain"
        anchors.fill: parent
        anchors.margins: 4
        radius: 18
        color: cell.isFreeSpin ? "#3a2a6e" : "#1f1238"
        border.width: 1
        border.color: "#4d3a7a"
    }
    Rectangle {
        objectName: "lit"
        anchors.fill: parent
        anchors.margins: 4
        radius: 18
        opacity: 0
        color: cell.isFreeSpin ? "#3a2a6e" : "#1f1238"
        border.width: 5
        border.color: Theme.gold
    }
    // The reel's strip draws its pictures at this size too.
    Picture {
        objectName: "symbol"
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - 26
        height: width
    }
}

import QtQuick
import Portal.Ui
import Portal.Xdm

XdmRoadCell {
    id: cell

    width: cellSize
    height: cellSize

    Rectangle {
        anchors { fill: parent; margins: 2 }
        radius: width / 2
        color: cell.isEven ? Theme.text : Theme.alert
        border { width: 1; color: Theme.goldLine }

        Text {
            anchors.centerIn: parent
            text: cell.number
            font { pixelSize: 15; bold: true }
            color: cell.isEven ? Theme.night : Theme.text
        }
    }
}

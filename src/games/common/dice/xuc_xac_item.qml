import QtQuick
import Portal.Ui
import Portal.Games

XucXacItem {
    width: 56
    height: 56

    Plate { anchors.fill: parent; topColor: "white"; bottomColor: Theme.text; lineColor: Theme.goldLine; lift: 2 }
    Picture { objectName: "icon"; anchors { fill: parent; margins: 7 } }
}

import QtQuick
import Portal.Ui
import Portal.Tienlen

TLCardView {
    width: 100
    height: 140

    Rectangle {
        objectName: "cardBorder"
        anchors { fill: parent; margins: -5 }
        radius: 12
        color: "transparent"
        border { width: 5; color: Theme.gold }
    }
    Picture { objectName: "cardFace"; anchors.fill: parent }
}

import QtQuick
import Portal.Ui
import Portal.Games

OutcomeDot {
    id: root

    width: Theme.touch
    height: Theme.touch

    Rectangle {
        objectName: "mark"
        anchors.centerIn: parent
        width: 30
        height: 30
        radius: 15
        color: root.isBig ? Theme.night : Theme.text
        border { color: Theme.gold; width: root.isTheLast ? 4 : 2 }
    }
}

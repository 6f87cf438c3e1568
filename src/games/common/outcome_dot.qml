import QtQuick
import Portal.Ui
import Portal.Games

OutcomeDot {
    id: root

    // What the dot reads, for a game that names its sides.
    property string letter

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

        Text {
            anchors.centerIn: parent
            text: root.letter
            color: root.isBig ? Theme.gold : Theme.night
            font { pixelSize: 17; bold: true; family: Lang.fontFamily() }
        }
    }
}

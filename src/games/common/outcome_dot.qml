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
        // A dot that reads a letter is larger, for the letter to keep the smallest text size.
        width: root.letter === "" ? 30 : 36
        height: width
        radius: width / 2
        color: root.isBig ? Theme.night : Theme.text
        border { color: Theme.gold; width: root.isTheLast ? 4 : 2 }

        Text {
            anchors.centerIn: parent
            text: root.letter
            color: root.isBig ? Theme.gold : Theme.night
            font { pixelSize: Theme.textSmall; bold: true; family: Lang.fontFamily() }
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Longho

LongHoFigure {
    id: root

    property string emoji

    width: 150
    height: 150

    Item {
        objectName: "body"
        anchors.fill: parent

        Picture {
            anchors.centerIn: parent
            width: 220
            height: 220
            source: "builtin/glow"
            opacity: 0.8
            visible: root.mood === LongHoFigure.Winning
        }
        Picture {
            anchors.fill: parent
            source: "emoji/" + root.emoji
            opacity: root.mood === LongHoFigure.Crying ? 0.55 : 1
        }
        Picture {
            x: parent.width - 56
            y: 4
            width: 52
            height: 52
            source: root.mood === LongHoFigure.Crying ? "emoji/😭" : "emoji/🏆"
            visible: root.mood !== LongHoFigure.Calm
        }
    }
}

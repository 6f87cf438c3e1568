import QtQuick
import Portal.Ui
import Portal.Games

StormView {
    width: 72
    height: 72

    Picture { objectName: "stormPicture"; anchors.fill: parent; source: "emoji/🌀" }
    Badge { objectName: "stormTotal"; anchors { right: parent.right; bottom: parent.bottom } text: "0" }
}

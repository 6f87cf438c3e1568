// What a seat has just said: a text or a quick icon.
import QtQuick
import Portal.Ui

Item {
    width: 260
    height: 90

    Rectangle {
        objectName: "chatBubble"
        width: parent.width
        height: Math.max(56, bubbleText.implicitHeight + 2 * Theme.gap)
        radius: Theme.radius
        color: Theme.text

        Label {
            id: bubbleText
            objectName: "chatBubbleText"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            color: Theme.night
            size: Theme.textSmall
            wrap: true
            align: Text.AlignHCenter
        }
    }
    Rectangle {
        objectName: "iconBubble"
        width: 90
        height: 90
        radius: 45
        color: Theme.text

        Picture { objectName: "iconBubblePicture"; anchors { fill: parent; margins: 12 } }
    }
}

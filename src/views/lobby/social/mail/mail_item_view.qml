import QtQuick
import Portal.Ui
import Portal.Social

MailItemView {
    id: root

    height: 72

    RowPlate { lit: root.pressed; opacity: root.isRead ? 0.55 : 1 }
    Picture { x: 16; y: 14; width: 44; height: 44; source: root.isRead ? "emoji/📭" : "emoji/📩" }
    Label {
        objectName: "mailTitle"
        x: 76
        width: root.width - x - 80
        height: root.height
        opacity: root.isRead ? 0.7 : 1
        bold: !root.isRead
    }
    Badge { objectName: "mailNew"; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } text: "!" }
}

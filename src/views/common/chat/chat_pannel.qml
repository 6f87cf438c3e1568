import QtQuick
import Portal.Ui
import Portal.Views

ChatPannel {
    objectName: "chatPannel"
    implicitWidth: 320
    implicitHeight: 440

    Blocker {}
    Panel { anchors.fill: parent }
    ChatBox { anchors { fill: parent; margins: Theme.gap } }
}

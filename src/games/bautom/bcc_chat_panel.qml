import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Bautom

BCCChatPanel {
    implicitWidth: 360
    implicitHeight: 440

    Blocker {}
    Panel { anchors.fill: parent }
    ChatBox { anchors { fill: parent; margins: Theme.gap } }
}

import QtQuick
import Portal.Ui
import Portal.Social

BotChatView {
    anchors.fill: parent

    Rectangle {
        objectName: "botChatClose"
        anchors.centerIn: parent
        width: 88
        height: 88
        radius: width / 2
        color: Theme.alert
        opacity: 0.9

        Label { anchors.fill: parent; align: Text.AlignHCenter; size: Theme.textTitle; bold: true; text: "✕" }
    }
    BotChatLayout { objectName: "botChat"; anchors.centerIn: parent }
}

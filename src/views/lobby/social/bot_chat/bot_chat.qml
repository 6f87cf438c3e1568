import QtQuick
import Portal.Ui
import Portal.Social

BotChat {
    id: root

    width: 96
    height: 96

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.violet
        border { width: 3; color: Theme.gold }

        Picture { anchors.centerIn: parent; width: 60; height: 60; source: "emoji/🤖" }
    }
    Rectangle {
        objectName: "botChatBubble"
        anchors.centerIn: parent
        width: 300
        height: text.height + 24
        radius: Theme.radius
        color: "#f4ecd8"
        border { width: 2; color: Theme.goldLine }

        Label { id: text; objectName: "botChatText"; x: 12; y: 12; width: parent.width - 24; wrap: true; size: Theme.textSmall; color: "#3a2a6a" }
    }
}

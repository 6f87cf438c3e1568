import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Lobby

TopLoggedView {
    LobbyNotificationLayout {
        anchors { left: parent.left; right: buttons.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        height: 48
        offset: 400
        newestFirst: false
        capacity: 20
        needsFlag: false
    }
    Row {
        id: buttons
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Button {
            objectName: "openMail"
            icon: "emoji/✉️"

            Badge { objectName: "mailBadge"; x: parent.width - 22; y: -8; text: "!" }
        }
        Button { objectName: "openChat"; icon: "emoji/💬" }
        Button { objectName: "inviteFriend"; icon: "emoji/🤝" }
        Button { objectName: "support"; icon: "emoji/☎️" }
        Button { objectName: "fanpage"; icon: "emoji/👍" }
    }
}

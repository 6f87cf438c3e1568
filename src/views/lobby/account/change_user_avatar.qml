import QtQuick
import Portal.Ui
import Portal.Lobby

ChangeUserAvatar {
    id: root

    implicitWidth: 860
    implicitHeight: 500

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 6
        spacing: 20

        Repeater {
            model: 12

            Tab {
                id: choice

                required property int index

                objectName: "avatarChoice" + choice.index
                width: 118
                height: 118

                Avatar { objectName: "avatarFace" + choice.index; anchors { fill: parent; margins: 12 } }
            }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button { objectName: "avatarBack"; width: 300; text: Lang.t("LOGIN_BACK") }
        Button { objectName: "acceptAvatar"; width: 300; kind: "primary"; text: Lang.t("AVATAR_ACCEPT") }
    }
}

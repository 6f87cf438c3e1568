import QtQuick
import Portal.Ui
import Portal.Slots

LobbyAllGameView {
    id: tile

    implicitWidth: row.width
    implicitHeight: 64

    Row {
        id: row
        height: parent.height
        spacing: 8

        Rectangle {
            objectName: "shopVideoMark"
            anchors.verticalCenter: parent.verticalCenter
            width: mark.width + 20
            height: 44
            radius: 22
            color: "#33d8343f"
            border.color: Theme.alert
            border.width: 2
            visible: false

            Row {
                id: mark
                anchors.centerIn: parent
                spacing: 6
                Picture { anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26; source: "emoji/🎬" }
                Label { objectName: "shopVideoGold"; anchors.verticalCenter: parent.verticalCenter; size: Theme.textSmall; bold: true; color: Theme.gold }
            }
        }
        Button { objectName: "coinShop"; width: 220; height: parent.height; kind: "primary"; icon: "emoji/🪙"; text: Lang.t("HALL_SHOP") }
    }
}

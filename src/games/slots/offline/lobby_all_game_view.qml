import QtQuick
import Portal.Ui
import Portal.Slots

LobbyAllGameView {
    id: tile

    implicitWidth: 220
    implicitHeight: 64

    Button { objectName: "coinShop"; anchors.fill: parent; kind: "primary"; icon: "emoji/🪙"; text: Lang.t("HALL_SHOP") }
    Rectangle {
        objectName: "shopVideoMark"
        anchors.right: parent.right
        anchors.rightMargin: -8
        anchors.top: parent.top
        anchors.topMargin: -10
        width: mark.width + 16
        height: 30
        radius: 15
        color: Theme.alert
        visible: false

        Row {
            id: mark
            anchors.centerIn: parent
            spacing: 4
            Picture { width: 22; height: 22; source: "emoji/🎬"; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "shopVideoGold"; size: Theme.textSmall; bold: true; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}

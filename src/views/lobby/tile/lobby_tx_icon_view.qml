import QtQuick
import Portal.Ui
import Portal.Lobby

LobbyTXIconView {
    id: root

    implicitHeight: 140

    UIButton {
        objectName: "liveTaiXiu"
        anchors.fill: parent

        Panel { anchors.fill: parent; radius: 18 }
        Label {
            x: Theme.gap
            y: 4
            width: root.width - 2 * x
            height: 40
            text: Lang.t("LOBBY_TX_LIVE")
            size: 22
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
        }
        Side { y: 46; caption: "TÀI"; name: "liveBetBig"; tint: Theme.alert }
        Side { y: 90; caption: "XỈU"; name: "liveBetSmall"; tint: "#2b7fd0" }
    }

    component Side: Item {
        id: side

        property alias caption: badge.text
        property alias tint: badge.fill
        property alias name: total.objectName

        x: Theme.gap
        width: parent.width - 2 * x
        height: 38

        RowPlate { radius: 19 }
        Badge { id: badge; width: 72; height: side.height }
        Label { id: total; x: 80; width: side.width - 96; height: side.height; bold: true; align: Text.AlignRight }
    }
}

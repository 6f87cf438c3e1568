import QtQuick
import Portal.Ui
import Portal.Lobby

LobbyRoomView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        height: 560
        title: Lang.t("ROOMS_PICK_STAKE")

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Tab { objectName: "mainCurrency"; width: 300; icon: "builtin/coin"; isOn: true }
            Tab { objectName: "secondCurrency"; width: 300; icon: "builtin/gem" }
        }
        ScrollArea {
            id: list
            anchors { fill: parent; topMargin: 92 }

            Grid { objectName: "stakes"; x: 14; columns: 4; columnSpacing: 20; rowSpacing: 16 }
        }
        ListStatusLayout { anchors.fill: list; emptyText: Lang.t("ROOMS_EMPTY") }
    }
}

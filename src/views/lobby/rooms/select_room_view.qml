import QtQuick
import Portal.Ui
import Portal.Lobby

SelectRoomView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        height: 450
        title: Lang.t("ROOMS_PICK_CURRENCY")

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            Tab {
                objectName: "currency0"
                width: 330
                height: 230
                isOn: true

                Picture { x: 115; y: 30; width: 100; height: 100; source: "builtin/coin" }
                MoneyPill { objectName: "currencyBalance0"; x: 30; y: 150 }
            }
            Tab {
                objectName: "currency1"
                width: 330
                height: 230

                Picture { x: 115; y: 30; width: 100; height: 100; source: "builtin/gem" }
                MoneyPill { objectName: "currencyBalance1"; x: 30; y: 150; moneyType: 1 }
            }
        }
        Button {
            objectName: "accept"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 300
            kind: "primary"
            text: Lang.t("ROOMS_PLAY")
        }
    }
}

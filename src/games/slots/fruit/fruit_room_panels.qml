pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui

// The online machines' room choice and buy-in, over the game.
Item {
    anchors.fill: parent

    Item {
        objectName: "fruitRooms"
        anchors.fill: parent

        Panel {
            anchors.centerIn: parent
            width: 820
            height: 440

            Label { x: 40; y: 28; text: Lang.t("FRUIT_CHOOSE_ROOM"); size: Theme.textTitle; bold: true; color: Theme.gold }
            Row {
                x: 40
                y: 96
                spacing: 20
                Tab { objectName: "currencyMain"; width: 360; height: 84; icon: "builtin/coin" }
                Tab { objectName: "currencySecond"; width: 360; height: 84; icon: "builtin/gem" }
            }
            Item {
                x: 40
                y: 204
                width: 740
                height: 70
                Row {
                    objectName: "goldInfo"
                    spacing: 16
                    Label { anchors.verticalCenter: parent.verticalCenter; text: Lang.t("FRUIT_YOUR_BALANCE"); color: Theme.muted }
                    MoneyPill { objectName: "balanceMain"; width: 320 }
                }
                Row {
                    objectName: "silverInfo"
                    spacing: 16
                    Label { anchors.verticalCenter: parent.verticalCenter; text: Lang.t("FRUIT_YOUR_BALANCE"); color: Theme.muted }
                    MoneyPill { objectName: "balanceSecond"; moneyType: 1; width: 320 }
                }
            }
            Button {
                objectName: "enterRoom"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 318
                width: 340
                height: 84
                kind: "primary"
                text: Lang.t("FRUIT_ENTER")
            }
        }
    }

    Item {
        objectName: "fruitBuyIn"
        anchors.fill: parent
        visible: false

        Panel {
            anchors.centerIn: parent
            width: 820
            height: 440

            Row {
                x: 40
                y: 28
                spacing: 12
                Label { text: Lang.t("FRUIT_CHOOSE_PRICE"); size: Theme.textTitle; bold: true; color: Theme.gold }
                Label { objectName: "roomMoney"; y: 6; color: Theme.muted }
            }
            Label {
                x: 40
                y: 80
                width: 740
                text: Lang.t("FRUIT_PRICE_HINT")
                color: Theme.muted
                wrap: true
            }
            Row {
                x: 40
                y: 170
                spacing: 20
                Repeater {
                    model: 3
                    Tab {
                        required property int index
                        objectName: "price" + index
                        width: 233
                        height: 84
                        icon: "emoji/🪙"
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 318
                spacing: 20
                Button { objectName: "changeRoom"; width: 260; height: 84; text: Lang.t("FRUIT_OTHER_ROOM") }
                Button { objectName: "buyIn"; width: 300; height: 84; kind: "primary"; text: Lang.t("FRUIT_BUY_IN") }
            }
        }
    }
}

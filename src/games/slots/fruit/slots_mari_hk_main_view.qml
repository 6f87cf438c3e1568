pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Slots

SlotsMariHKMainView {
    id: root

    objectName: "pageSlotsHK"
    anchors.fill: parent

    Backdrop {}

    FruitTopBar { title: Lang.t("FRUIT_HK_TITLE") }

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

    Item {
        objectName: "fruitGame"
        anchors.fill: parent
        visible: false

        FruitBoard { hasLights: false; showsPays: false; hasColours: true }

        Row {
            objectName: "potProgress"
            property real value: 0
            x: 360
            y: 672
            spacing: 10
            Label { text: Lang.t("FRUIT_POT_PROGRESS"); size: Theme.textSmall; color: Theme.muted }
            ProgressBar { anchors.verticalCenter: parent.verticalCenter; width: 160; value: parent.value; color: "#ff7a2f" }
            Label { objectName: "potPercent"; size: Theme.textSmall; bold: true; color: Theme.gold }
        }

        Item {
            objectName: "tapPanel"
            x: 16 + 8 + 78
            y: 92 + 8 + 78
            width: 5 * 78 - 4
            height: width
            z: 2

            Rectangle { anchors.fill: parent; radius: 18; color: "#e6140b24"; border.color: "#ff7a2f"; border.width: 3 }
            Blocker {}
            Column {
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 14

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: "emoji/💰" }
                Label {
                    objectName: "tapHelper"
                    width: parent.width
                    align: Text.AlignHCenter
                    wrap: true
                    text: Lang.t("FRUIT_TAP_START")
                }
                Row {
                    objectName: "tapTimer"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    Label { text: Lang.t("FRUIT_TAP_LEFT"); color: Theme.muted }
                    Label { objectName: "tapSeconds"; size: Theme.textTitle; bold: true; color: Theme.gold }
                }
                Button {
                    objectName: "tapBonus"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 260
                    height: 84
                    kind: "primary"
                    icon: "emoji/👆"
                    text: Lang.t("FRUIT_TAP")
                }
            }
        }
        Row {
            x: 30
            y: 664
            spacing: 28

            Repeater {
                model: [["winUserMoney", "FRUIT_WIN_USER"], ["loseUserMoney", "FRUIT_LOSE_USER"], ["potPosition", "FRUIT_POT_POSITION"]]
                Row {
                    id: figure
                    required property var modelData
                    spacing: 8
                    visible: value.visible
                    Label { text: Lang.t(figure.modelData[1]); size: Theme.textSmall; color: Theme.muted }
                    Label { id: value; objectName: figure.modelData[0]; size: Theme.textSmall; bold: true; color: Theme.gold }
                }
            }
        }
    }
}

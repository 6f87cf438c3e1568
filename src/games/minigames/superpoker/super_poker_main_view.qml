import QtQuick
import Portal.Ui
import Portal.Hub
import Portal.Minigames

SuperPokerMainView {
    id: root

    readonly property color tint: "#2f7d4f"

    component PayRow: Item {
        id: row

        property int index
        property alias name: handName.text

        width: 330
        height: 40

        Rectangle { objectName: "superLight" + row.index; anchors.fill: parent; radius: 8; color: Theme.gold; opacity: 0.35 }
        Label { id: handName; x: 10; width: 190; anchors.verticalCenter: parent.verticalCenter; size: Theme.textSmall; fit: true }
        Label {
            objectName: "superPay" + row.index
            x: 200
            width: 120
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.textSmall
            bold: true
            color: Theme.gold
            align: Text.AlignRight
            fit: true
        }
    }
    component CardSlot: UIButton {
        id: slot

        property int index

        objectName: "superCard" + slot.index
        width: 98
        height: 137
        isScaleWhenClicked: false

        CardViewLayout { objectName: "superFace" + slot.index; anchors.fill: parent }
        Rectangle {
            objectName: "superWon" + slot.index
            anchors { fill: parent; margins: -5 }
            radius: 10
            color: "transparent"
            border.color: Theme.gold
            border.width: 5
        }
        Badge {
            objectName: "superHeld" + slot.index
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height / 2
            fill: Theme.success
            text: Lang.t("SUPER_HELD")
        }
    }

    objectName: "windowSuperPoker"
    anchors.fill: parent

    GameWindowFrame {
        width: 1000
        height: 640
        title: Lang.t("SUPER_TITLE")
        color: root.tint

        MoneyPill { objectName: "superBalance"; x: 0; y: 0; width: 300; moneyType: tgSecond.isOn ? 1 : 0 }
        Row {
            anchors.right: parent.right
            spacing: 10
            Picture { source: "emoji/🏆"; width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "pot"; size: 34; bold: true; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            x: 320
            y: 14
            spacing: 8

            Label { text: Lang.t("ROUND_ANNOUNCED_WIN"); visible: announcedWin.visible && announcedWin.text !== ""; size: Theme.textSmall; color: Theme.muted }
            Label { id: announcedWin; objectName: "winUserMoney"; size: Theme.textSmall; bold: true; color: Theme.text }
        }

        Panel {
            id: table
            x: 0
            y: 70
            width: 350
            height: 390
            topColor: Qt.darker(root.tint, 1.6)

            Column {
                anchors.centerIn: parent
                spacing: 2
                PayRow { index: 8; name: Lang.t("POKER_HAND_10") }
                PayRow { index: 7; name: Lang.t("POKER_HAND_9") }
                PayRow { index: 6; name: Lang.t("POKER_HAND_8") }
                PayRow { index: 5; name: Lang.t("POKER_HAND_7") }
                PayRow { index: 4; name: Lang.t("POKER_HAND_6") }
                PayRow { index: 3; name: Lang.t("POKER_HAND_5") }
                PayRow { index: 2; name: Lang.t("POKER_HAND_4") }
                PayRow { index: 1; name: Lang.t("POKER_HAND_3") }
                PayRow { index: 0; name: Lang.t("POKER_HAND_2") }
            }
        }
        Plate {
            id: felt
            x: 370
            y: 70
            width: parent.width - x
            height: 250
            radius: 24
            topColor: "#237247"
            bottomColor: "#0f3a22"
            lineColor: Theme.goldLine
            lineWidth: 4

            Row {
                anchors.centerIn: parent
                spacing: 12
                CardSlot { index: 0 }
                CardSlot { index: 1 }
                CardSlot { index: 2 }
                CardSlot { index: 3 }
                CardSlot { index: 4 }
            }
            // Behind the hand's picture, which stays readable over it.
            Item {
                objectName: "superGold"
                anchors.fill: parent

                Picture { objectName: "superGoldRays"; anchors.centerIn: parent; width: 560; height: 560; source: "builtin/rays" }
                Picture { anchors.centerIn: parent; width: 360; height: 360; source: "builtin/glow" }
                Item { objectName: "superSparks"; anchors.centerIn: parent; width: 1; height: 1 }
                Picture { anchors.centerIn: parent; width: 150; height: 150; source: "emoji/🏆" }
            }
            Item {
                objectName: "superResultGroup"
                anchors.fill: parent

                // The hands that pay, from jacks or better to a royal flush.
                Repeater {
                    model: 9
                    HandPicture {
                        required property int index
                        objectName: "superResult" + index
                        anchors.centerIn: parent
                        width: 540
                        height: 135
                        hand: index + 2
                        visible: false
                    }
                }
            }
        }
        Row {
            x: felt.x
            y: 340
            spacing: 12
            Label { width: 110; height: 64; size: Theme.textSmall; color: Theme.muted; text: Lang.t("SUPER_WIN"); fit: true }
            MoneyPill { objectName: "superWin"; width: 240; height: 64 }
            Button { objectName: "superMin"; width: 84; text: Lang.t("SUPER_MIN"); size: Theme.textSmall }
            Button { objectName: "superMax"; width: 84; text: Lang.t("SUPER_MAX"); size: Theme.textSmall }
        }
        Row {
            x: felt.x
            y: 416
            spacing: 12
            Label { width: 110; height: 64; size: Theme.textSmall; color: Theme.muted; text: Lang.t("SUPER_BET"); fit: true }
            Button { objectName: "superDown"; width: 64; text: "−" }
            Label { objectName: "superBet"; width: 160; height: 64; size: Theme.textBody; bold: true; color: Theme.gold; align: Text.AlignHCenter }
            Button { objectName: "superUp"; width: 64; text: "+" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 488
            spacing: 16

            Row {
                objectName: "superDealButtons"
                Button { objectName: "superDeal"; width: 260; kind: "primary"; text: Lang.t("SUPER_DEAL") }
            }
            Row {
                objectName: "superDoubleButtons"
                spacing: 16
                Button { objectName: "superDouble"; width: 180; kind: "primary"; text: Lang.t("SUPER_DOUBLE") }
                Button { objectName: "superBig"; width: 150; text: Lang.t("SUPER_BIG") }
                Button { objectName: "superSmall"; width: 150; text: Lang.t("SUPER_SMALL") }
            }
            Button { objectName: "superCollect"; width: 180; text: Lang.t("SUPER_COLLECT") }
        }

        Item {
            objectName: "superRooms"
            anchors.fill: parent

            Blocker {}
            Panel {
                anchors.centerIn: parent
                width: 620
                height: 360

                Column {
                    anchors.centerIn: parent
                    spacing: 28

                    Label {
                        width: 540
                        size: Theme.textTitle
                        bold: true
                        color: Theme.gold
                        align: Text.AlignHCenter
                        wrap: true
                        text: Lang.t("SUPER_CHOOSE_ROOM")
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 20
                        Tab { objectName: "superMain"; width: 220; icon: "builtin/coin"; size: 22 }
                        Tab { id: tgSecond; objectName: "superSecond"; width: 220; icon: "builtin/gem"; size: 22 }
                    }
                    Button { objectName: "superEnter"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; kind: "primary"; text: Lang.t("SUPER_ENTER") }
                }
            }
        }
    }
}

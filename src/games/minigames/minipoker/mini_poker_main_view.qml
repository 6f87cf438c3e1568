import QtQuick
import Portal.Ui
import Portal.Hub
import Portal.Minigames

MiniPokerMainView {
    id: root

    readonly property color tint: "#1f8f9a"

    objectName: "windowPokerMini"
    anchors.fill: parent

    GameWindowFrame {
        width: 980
        height: 620
        title: Lang.t("POKER_TITLE")
        color: root.tint

        Plate {
            id: felt
            x: 0
            y: 70
            width: parent.width
            height: 250
            radius: 28
            topColor: "#17707a"
            bottomColor: "#0b3c44"
            lineColor: Theme.goldLine
            lineWidth: 4
        }
        Row {
            anchors.horizontalCenter: felt.horizontalCenter
            anchors.verticalCenter: felt.verticalCenter
            spacing: 22

            Repeater {
                model: 5
                CardViewLayout {
                    required property int index
                    objectName: "pokerCard" + index
                    width: 132
                }
            }
        }
        Item {
            objectName: "resultGroup"
            anchors.fill: felt

            Repeater {
                model: 11
                HandPicture {
                    required property int index
                    objectName: "result" + index
                    anchors.centerIn: parent
                    hand: index
                    visible: false
                }
            }
        }

        Row {
            x: 0
            y: 0
            spacing: Theme.gap

            MoneyPill { objectName: "balance"; width: 300 }
        }
        Row {
            anchors.right: parent.right
            y: 0
            spacing: 10

            Picture { source: "emoji/🏆"; width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter }
            PotLabelLayout { objectName: "pot"; size: 36; width: 300; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            x: 320
            y: 14
            spacing: 8

            Label { text: Lang.t("ROUND_ANNOUNCED_WIN"); visible: announcedWin.visible && announcedWin.text !== ""; size: Theme.textSmall; color: Theme.muted }
            Label { id: announcedWin; objectName: "winUserMoney"; size: Theme.textSmall; bold: true; color: Theme.text }
        }

        Row {
            y: 340
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 60

            Row {
                spacing: 10
                Repeater {
                    model: 3
                    Tab {
                        required property int index
                        objectName: "pokerLevel" + index
                        width: 132
                    }
                }
            }
            Row {
                spacing: 10
                Tab { objectName: "pokerMain"; width: 150; icon: "builtin/coin"; size: 22 }
                Tab { objectName: "pokerSecond"; width: 150; icon: "builtin/gem"; size: 22 }
            }
        }
        Row {
            y: 430
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            Button { objectName: "pokerHistory"; width: 160; icon: "emoji/📜"; text: Lang.t("POKER_HISTORY"); size: Theme.textSmall }
            Tab { objectName: "pokerAuto"; width: 170; exclusive: false; icon: "emoji/🔁"; text: Lang.t("POKER_AUTO"); size: Theme.textSmall }
            Button { objectName: "pokerPlay"; width: 220; kind: "primary"; text: Lang.t("POKER_PLAY") }
            Button { objectName: "pokerTop"; width: 160; icon: "emoji/👑"; text: Lang.t("POKER_TOP"); size: Theme.textSmall }
        }
        PopUpReceiveMoneyLayout { objectName: "receiveMoney"; anchors.horizontalCenter: parent.horizontalCenter; y: 130 }
    }
}

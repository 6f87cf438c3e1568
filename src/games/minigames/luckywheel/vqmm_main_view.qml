import QtQuick
import Portal.Ui
import Portal.Hub
import Portal.Games
import Portal.Minigames

VQMMMainView {
    id: root

    readonly property color tint: "#c7406b"

    objectName: "windowVQMM"
    anchors.fill: parent

    GameWindowFrame {
        width: 980
        height: 640
        title: Lang.t("WHEEL_TITLE")
        color: root.tint

        Item {
            id: wheels
            x: 10
            y: 0
            width: 520
            height: 520

            PrizeWheelLayout {
                objectName: "wheelBig"
                anchors.centerIn: parent
                width: 500
                labelRadius: 0.83
                textSize: 26
                color: "#a8325a"
                otherColor: "#6d1f44"
                labels: ["1K", "2K", "5K", "💎", "500", "10K", "3K", "20K", "1K", "50K", "2K", "🍀"]
            }
            PrizeWheelLayout {
                objectName: "wheelSmall"
                anchors.centerIn: parent
                width: 320
                labelRadius: 0.74
                color: "#2f6fb0"
                otherColor: "#1d4677"
                labels: ["100", "200", "500", "1K", "2K", "5K", "🍀", "300"]
            }
            PrizeWheelLayout {
                objectName: "wheelSmallest"
                anchors.centerIn: parent
                width: 190
                labelRadius: 0.62
                textSize: 20
                color: "#3b8f4f"
                otherColor: "#24603a"
                labels: ["🔄", "10", "🍀", "🔄🔄", "20", "🍀", "50", "5"]
            }
            WheelPointer { anchors.horizontalCenter: parent.horizontalCenter; y: -14 }
        }

        Column {
            x: 560
            y: 0
            width: parent.width - x
            spacing: 16

            Row {
                spacing: 10
                Picture { source: "emoji/🏆"; width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "pot"; size: 36; bold: true; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
            }
            MoneyPill { objectName: "balance"; width: 340 }
            Label { objectName: "freeSpins"; width: parent.width; size: Theme.textBody; color: Theme.text; fit: true }
            Row {
                spacing: 8

                Label { text: Lang.t("ROUND_ANNOUNCED_WIN"); visible: announcedWin.visible && announcedWin.text !== ""; size: Theme.textSmall; color: Theme.muted }
                Label { id: announcedWin; objectName: "winUserMoney"; size: Theme.textSmall; bold: true; color: Theme.text }
            }
            Item { width: 1; height: 30 }
            Button { objectName: "wheelSpin"; width: 340; height: 84; kind: "primary"; text: Lang.t("WHEEL_SPIN"); size: Theme.textTitle }
            Row {
                spacing: 20
                Button { objectName: "wheelHistory"; width: 160; icon: "emoji/📜"; text: Lang.t("POKER_HISTORY"); size: Theme.textSmall }
                Button { objectName: "wheelTop"; width: 160; icon: "emoji/👑"; text: Lang.t("POKER_TOP"); size: Theme.textSmall }
            }
        }
        PopUpReceiveMoneyLayout { objectName: "receiveMoney"; anchors.horizontalCenter: wheels.horizontalCenter; y: 200 }
    }
}

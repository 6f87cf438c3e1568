import QtQuick
import Portal.Ui
import Portal.Fish

FishJackpotEffect {
    id: effect

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#990d0a1f" }
    Repeater {
        model: 14
        Picture {
            required property int index

            objectName: "jackpotCoin" + index
            anchors.centerIn: parent
            width: 64
            height: 64
            source: "emoji/🪙"
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200; source: "emoji/🐉" }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lang.t("FISH_JACKPOT")
            size: 72
            bold: true
            color: Theme.gold
        }
        Label { objectName: "jackpotAmount"; anchors.horizontalCenter: parent.horizontalCenter; size: 64; bold: true; color: Theme.text }
        Label {
            objectName: "jackpotPractice"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 760
            wrap: true
            align: Text.AlignHCenter
            text: Lang.t("FISH_JACKPOT_PRACTICE")
            color: "#d8f1ff"
        }
    }
}

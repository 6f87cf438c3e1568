pragma ComponentBehavior: Bound

import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Tulinh

TuLinhMainView {
    id: page

    readonly property color tint: "#1f8a70"

    component Gate: MiniRoundDoorLayout {
        id: gate

        property string name
        property string emoji

        color: page.tint
        plainWinValue: true
        // Below the cards, which stay in sight.
        winTop: 172
        winHeight: 40
        width: 280
        height: 290

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Picture { width: 40; height: 40; source: "emoji/" + gate.emoji }
            Label { width: 170; height: 40; text: gate.name; size: Theme.textBody; bold: true; color: Theme.text; fit: true }
        }
        TuLinhHandLayout { objectName: "hand" + gate.door; anchors.horizontalCenter: parent.horizontalCenter; y: 56; cardWidth: 76 }
        Item { objectName: "chipArea" + gate.door; x: parent.width / 2; y: 110; width: 2; height: 2 }
        Picture { objectName: "iconWin"; x: parent.width - 44; y: -2; width: 44; height: 44; source: "emoji/🏆" }
    }
    component SideButton: Button {
        width: 72
        height: 72
        size: Theme.textSmall
    }

    anchors.fill: parent
    visible: false

    Backdrop { tint: "#0e4a3c" }
    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720

        Button { objectName: "leave"; x: 16; y: 12; width: 170; icon: "emoji/⬅️"; text: Lang.t("BCT_LEAVE"); size: Theme.textSmall }
        Label { x: 200; y: 6; width: 230; text: Lang.t("BCT_TITLE"); size: Theme.textTitle; bold: true; color: Theme.gold; fit: true }
        Label { objectName: "roundId"; x: 200; y: 46; width: 230; size: Theme.textSmall; color: Theme.muted }
        Item { objectName: "others"; x: 640; y: 250; width: 2; height: 2 }
        Plate {
            x: 450
            y: 8
            width: 380
            height: 68
            radius: 34
            topColor: Theme.night
            bottomColor: Theme.night
            lineColor: Theme.gold
            lift: 0

            Picture { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 46; height: 46; source: "emoji/💰" }
            Label { objectName: "jackpot"; x: 66; width: 300; height: parent.height; size: Theme.textTitle; bold: true; color: Theme.gold; align: Text.AlignHCenter; fit: true }
        }
        MoneyPill { objectName: "balance"; x: 860; y: 14; width: 300 }

        Column {
            x: 1192
            y: 96
            spacing: 10

            SideButton { objectName: "tableHistory"; icon: "emoji/📜" }
            SideButton { objectName: "tableStats"; icon: "emoji/📊" }
            SideButton { objectName: "tableTop"; icon: "emoji/👑" }
            SideButton { objectName: "tableHonors"; icon: "emoji/🏆" }
            SideButton { objectName: "tableJackpots"; icon: "emoji/🎰" }
        }

        Panel {
            x: 370
            y: 92
            width: 430
            height: 160
            radius: 18

            Label { x: 16; y: 8; width: 100; height: 144; text: Lang.t("BCT_BASE"); size: Theme.textSmall; bold: true; color: Theme.gold; wrap: true; fit: true; align: Text.AlignHCenter }
            TuLinhHandLayout { objectName: "hand0"; x: 128; y: 22; cardWidth: 80 }
        }
        Item {
            x: 830
            y: 102
            width: 150
            height: 140

            Rectangle { anchors.centerIn: parent; width: 128; height: 128; radius: 64; color: Theme.night; border { width: 4; color: Theme.gold } visible: timer.visible || timerEnd.visible }
            Label { id: timer; objectName: "timer"; anchors.centerIn: parent; width: 120; size: Theme.textHuge; bold: true; color: Theme.gold; align: Text.AlignHCenter }
            Label { id: timerEnd; objectName: "timerEnd"; anchors.centerIn: parent; width: 120; size: Theme.textHuge; bold: true; color: Theme.muted; align: Text.AlignHCenter }
        }

        Row {
            x: 16
            y: 262
            spacing: 14

            Gate { objectName: "gate1"; door: 1; name: Lang.t("BCT_DRAGON"); emoji: "🐉" }
            Gate { objectName: "gate2"; door: 2; name: Lang.t("BCT_KYLIN"); emoji: "🦄" }
            Gate { objectName: "gate3"; door: 3; name: Lang.t("BCT_TURTLE"); emoji: "🐢" }
            Gate { objectName: "gate4"; door: 4; name: Lang.t("BCT_PHOENIX"); emoji: "🦚" }
        }
        Row {
            x: 11
            y: 558
            spacing: 4

            Repeater {
                model: 4

                TuLinhStrip { required property int index; objectName: "strip" + (index + 1) }
            }
        }
        ChipRowLayout { objectName: "chips"; x: 300; y: 636 }
        ToggleButton { objectName: "betAll"; x: 780; y: 640; width: 190; text: Lang.t("BCT_ALL_IN"); size: Theme.textSmall }
    }
}

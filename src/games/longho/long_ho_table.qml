// The felt takes no touches, so that the window is dragged by it.
import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Longho

LongHoTable {
    width: 1040
    height: 640

    Plate {
        id: felt
        width: parent.width
        height: 452
        radius: 150
        topColor: "#11715f"
        bottomColor: "#053128"
        lineColor: Theme.gold
        lineWidth: 6
        lift: 8

        LongHoSide { side: "long"; title: "LONG"; emoji: "🐉"; fieldName: "betDragon"; x: 40; y: 6 }
        LongHoSide { side: "ho"; title: "HỔ"; emoji: "🐯"; fieldName: "betTiger"; x: 540; y: 6; mirrored: true }

        Label {
            objectName: "timmer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: 190
            height: 56
            size: 30
            bold: true
            color: Theme.goldLight
            align: Text.AlignHCenter

            Rectangle { z: -1; anchors.fill: parent; radius: height / 2; color: Theme.night; border { color: Theme.goldLine; width: 2 } }
        }
        Label { objectName: "roundId"; anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 190; size: Theme.textSmall; align: Text.AlignHCenter; color: Theme.muted }
        OutcomeStripLayout {
            objectName: "road"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            width: 8 * Theme.touch
            count: 8
            firstLetter: "L"
            secondLetter: "H"
        }
        MoneyPill { objectName: "tableBalance"; anchors.horizontalCenter: parent.horizontalCenter; y: 316; width: 230; height: 48 }
        Rectangle {
            objectName: "goldEffect"
            anchors { fill: parent; margins: 10 }
            radius: felt.radius
            color: "#40f5c451"
            border { width: 10; color: Theme.goldLight }

            Picture { anchors.centerIn: parent; width: 420; height: 420; source: "builtin/rays"; opacity: 0.6 }
        }
    }
    BetPadLayout { objectName: "longPanel"; anchors.horizontalCenter: parent.horizontalCenter; y: 466; hasAll: false; presets: [1000, 10000, 50000, 100000, 500000, 1000000] }
    BetPadLayout { objectName: "hoPanel"; anchors.horizontalCenter: parent.horizontalCenter; y: 466; hasAll: false; presets: [1000, 10000, 50000, 100000, 500000, 1000000] }
    PopUpReceiveMoneyLayout { objectName: "moneyBanner"; anchors.horizontalCenter: parent.horizontalCenter; y: 498 }
}

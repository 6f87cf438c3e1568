import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Longho

LongHoMainView {
    anchors.fill: parent

    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720

        DragHandler { objectName: "felt"; x: felt.x; y: felt.y; width: felt.width; height: felt.height }
        Item {
            objectName: "dialogPopup"
            anchors.fill: parent

            Plate {
                id: felt
                x: 120
                y: 62
                width: 1040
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
                Button {
                    objectName: "storm"
                    x: 66
                    y: 384
                    width: 170
                    size: Theme.textSmall
                    icon: "emoji/🌪️"
                    text: Lang.t("LHO_STORM")

                    Picture { objectName: "lockMark0"; anchors { right: parent.right; top: parent.top; margins: -8 } width: 34; height: 34; source: "emoji/🔒" }
                }
                Button {
                    objectName: "tableHistory"
                    x: felt.width - width - 66
                    y: 384
                    width: 170
                    size: Theme.textSmall
                    icon: "emoji/📜"
                    text: Lang.t("TX_HISTORY")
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
            Row {
                anchors.horizontalCenter: felt.horizontalCenter
                y: 14
                spacing: 360

                Tab { objectName: "roomMain"; width: 150; icon: "builtin/coin"; size: 22; isOn: true }
                Tab { objectName: "roomSecond"; width: 150; icon: "builtin/gem"; size: 22 }
            }
            Plate {
                anchors.horizontalCenter: felt.horizontalCenter
                y: 6
                width: 300
                height: 60
                radius: 30
                topColor: Theme.night
                bottomColor: Theme.night
                lineColor: Theme.gold
                lift: 0

                Picture { objectName: "roomSwitch"; x: 10; anchors.verticalCenter: parent.verticalCenter; width: 42; height: 42; source: "builtin/coin" }
                Label { objectName: "pot"; x: 62; width: 224; height: parent.height; size: 30; bold: true; color: Theme.gold; align: Text.AlignHCenter }
                Picture { objectName: "lockMark1"; anchors { right: parent.right; top: parent.top; margins: -6 } width: 34; height: 34; source: "emoji/🔒" }
            }
            Label { objectName: "debugServer"; x: 12; y: 8; size: Theme.textSmall; color: Theme.muted; visible: false }
            CloseButton { x: 1172; y: 62 }

            BetPadLayout { objectName: "longPanel"; anchors.horizontalCenter: felt.horizontalCenter; y: 528; hasAll: false; presets: [1000, 10000, 50000, 100000, 500000, 1000000] }
            BetPadLayout { objectName: "hoPanel"; anchors.horizontalCenter: felt.horizontalCenter; y: 528; hasAll: false; presets: [1000, 10000, 50000, 100000, 500000, 1000000] }
            PopUpReceiveMoneyLayout { objectName: "moneyBanner"; anchors.horizontalCenter: felt.horizontalCenter; y: 560 }
            UIButton { objectName: "selectCover"; anchors.fill: felt; isScaleWhenClicked: false; visible: false }
        }
    }
}

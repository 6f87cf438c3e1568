// The bonus games over the reels: the chests, the wheel, the lucky card and the mini slot, each with its countdown.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Slots

SlotBonusGames {
    id: root

    property color accent: "#b0358f"

    component Timer: Label {
        width: 110
        size: Theme.textTitle
        bold: true
        color: Theme.goldLight
        align: Text.AlignRight
    }
    component Frame: Item {
        default property alias content: body.data
        property alias title: heading.text

        anchors.fill: parent
        visible: false

        Dimmer {}
        Plate {
            anchors.centerIn: parent
            width: 900
            height: 580
            radius: 28
            topColor: Qt.darker(root.accent, 1.5)
            bottomColor: Qt.darker(root.accent, 3)
            lineColor: Theme.gold
            lineWidth: 4

            Label {
                id: heading
                x: 30
                y: 16
                width: 600
                size: Theme.textTitle
                bold: true
                color: Theme.gold
            }
            Item { id: body; anchors.fill: parent }
        }
    }

    anchors.fill: parent

    Frame {
        objectName: "panelMiniGameTreasure"
        title: Lang.t("SLOT_TREASURE_TITLE")

        Timer { objectName: "treasureTimer"; x: 760; y: 16 }
        Grid {
            x: 45
            y: 92
            columns: 5
            spacing: 18
            Repeater {
                model: 10
                UIButton {
                    id: chest
                    required property int index
                    property bool isOpen: false
                    property string result: ""
                    objectName: "chest" + index
                    width: 148
                    height: 170

                    Plate { anchors.fill: parent; radius: 20; topColor: chest.isOpen ? "#3a2a6e" : Theme.violet; bottomColor: Theme.violetDark; lineColor: chest.isOpen ? Theme.gold : Theme.violetLine }
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 96; height: 96; source: chest.isOpen ? "emoji/💰" : "emoji/🧰"; opacity: chest.isOpen && chest.result.startsWith("+") ? 1 : chest.isOpen ? 0.35 : 1 }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 116; width: parent.width - 12; align: Text.AlignHCenter; size: Theme.textBody; bold: true; color: Theme.goldLight; text: chest.result }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 500
            spacing: 14
            Label { size: Theme.textBody; color: Theme.muted; text: Lang.t("SLOT_TREASURE_TOTAL") }
            Label { objectName: "treasureTotal"; size: Theme.textTitle; bold: true; color: Theme.gold }
        }
    }

    Frame {
        objectName: "panelMiniGameVQMM"
        title: Lang.t("SLOT_WHEEL_TITLE")

        Timer { objectName: "wheelTimer"; x: 760; y: 16 }
        Item {
            x: 40
            y: 80
            width: 470
            height: 470
            PrizeWheelLayout {
                objectName: "wheelSmall"
                anchors.centerIn: parent
                width: 440
                labels: ["×1", "×2", "×3", "×5", "×1", "×2", "×8", "×3", "×10", "★"]
            }
            PrizeWheelLayout {
                objectName: "wheelBig"
                anchors.centerIn: parent
                width: 440
                visible: false
                color: "#b8860b"
                otherColor: "#7a4f00"
                labels: ["×5", "×10", "×15", "×20", "×25", "×30", "×40", "×50", "×75", "×100"]
            }
            WheelPointer { anchors.horizontalCenter: parent.horizontalCenter; y: -6 }
        }
        Column {
            x: 560
            y: 140
            spacing: 18
            Label { size: Theme.textBody; color: Theme.muted; text: Lang.t("SLOT_WHEEL_SPINS") }
            Label { objectName: "wheelSpins"; size: Theme.textHuge; bold: true; color: Theme.goldLight }
            Label { objectName: "wheelResult"; width: 300; size: Theme.textTitle; bold: true; color: Theme.gold; fit: true }
            Button { objectName: "bonusWheelSpin"; width: 260; height: 96; kind: "primary"; text: Lang.t("SLOT_WHEEL_SPIN"); size: Theme.textTitle }
        }
    }

    Frame {
        objectName: "panelMiniGameLuckyCard"
        title: Lang.t("SLOT_CARD_TITLE")

        Timer { objectName: "cardTimer"; x: 760; y: 16 }
        CardViewLayout { objectName: "mainCard"; x: 60; y: 90; width: 170 }
        Label { x: 270; y: 96; width: 580; wrap: true; size: Theme.textSmall; color: Theme.muted; text: Lang.t("SLOT_CARD_HINT") }
        Row {
            x: 270
            y: 180
            spacing: 20
            Button { objectName: "cardChoice0"; width: 180; height: 80; text: Lang.t("SLOT_CARD_RED"); icon: "emoji/♥️" }
            Button { objectName: "cardChoice1"; width: 180; height: 80; text: Lang.t("SLOT_CARD_BLACK"); icon: "emoji/♠️" }
            Button { objectName: "collect"; width: 180; height: 80; kind: "primary"; text: Lang.t("SLOT_CARD_COLLECT") }
        }
        Row {
            x: 270
            y: 290
            spacing: 10
            Label { size: Theme.textBody; color: Theme.muted; text: Lang.t("SLOT_TOTAL_WIN") }
            Label { objectName: "cardTotal"; size: Theme.textTitle; bold: true; color: Theme.gold }
        }
        Item {
            x: 60
            y: 360
            width: 800
            height: 190
            Row {
                spacing: 20
                Repeater {
                    model: 5
                    CardViewLayout { required property int index; objectName: "rowCard" + index; width: 110 }
                }
            }
            Rectangle { objectName: "cardMarker"; y: 164; width: 110; height: 8; radius: 4; color: Theme.gold }
        }
    }

    // The mini slot: three small reels and five lines, spun again while the server grants more spins.
    Frame {
        objectName: "panelMiniGameSlot3"
        title: Lang.t("SLOT_MINI_SLOT")

        Timer { objectName: "miniSlotTimer"; x: 760; y: 16 }
        Plate {
            x: 40
            y: 80
            width: 560
            height: 440
            radius: 24
            topColor: Qt.darker(root.accent, 2.2)
            bottomColor: Qt.darker(root.accent, 3.4)
            lineColor: Theme.violetLine
        }
        Row {
            id: miniReels
            x: 110
            y: 110
            spacing: 14
            Repeater {
                model: 3
                ReelViewLayout { required property int index; objectName: "miniReel" + index; width: 150; height: 378 }
            }
        }
        // The three rows, then the two diagonals.
        Repeater {
            model: 5
            Rectangle {
                id: miniMarker
                required property int index
                property bool isLeft: true
                objectName: "miniMarker" + index
                x: 58
                y: [miniReels.y + 171, miniReels.y + 45, miniReels.y + 297, miniReels.y + 8, miniReels.y + 334][index]
                width: 40
                height: 30
                radius: 15
                color: Qt.lighter(root.accent, 1.2)
                border.color: Theme.goldLight
                border.width: 2
                Label { anchors.centerIn: parent; size: Theme.textSmall; bold: true; text: miniMarker.index + 1 }
            }
        }
        Item { objectName: "miniLineLayer"; anchors.fill: parent }
        Column {
            x: 630
            y: 120
            spacing: 18
            Label { size: Theme.textBody; color: Theme.muted; text: Lang.t("SLOT_WHEEL_SPINS") }
            Label { objectName: "miniSlotFreeCount"; size: Theme.textHuge; bold: true; color: Theme.goldLight }
            Label { size: Theme.textBody; color: Theme.muted; text: Lang.t("SLOT_TOTAL_WIN") }
            Label { objectName: "miniSlotTotal"; width: 230; size: Theme.textTitle; bold: true; color: Theme.gold; fit: true }
            Button { objectName: "miniSlotSpin"; width: 230; height: 96; kind: "primary"; text: Lang.t("SLOT_WHEEL_SPIN"); size: Theme.textTitle }
        }
    }

    // The double-up, beneath the lines and bets, clear of the wins: big is 7 to 12, small 1 to 6.
    Plate {
        objectName: "panelDouble"
        x: 100
        y: 638
        width: 520
        height: 76
        radius: 20
        topColor: Qt.darker(root.accent, 1.4)
        bottomColor: Qt.darker(root.accent, 2.4)
        lineColor: Theme.gold
        visible: false

        Label { x: 16; y: 8; width: 200; height: 60; fit: true; wrap: true; size: Theme.textSmall; color: Theme.goldLight; text: Lang.t("SLOT_DOUBLE_TITLE") }
        Row {
            x: 230
            y: 10
            spacing: 12
            Button { objectName: "doubleBig"; width: 130; height: 56; text: Lang.t("SLOT_DOUBLE_BIG"); size: Theme.textSmall }
            Button { objectName: "doubleSmall"; width: 130; height: 56; text: Lang.t("SLOT_DOUBLE_SMALL"); size: Theme.textSmall }
        }
    }
}

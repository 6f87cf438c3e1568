// The machine itself, as every fruit machine page lays it out: the ring of 24 cells with the light rows, the win and
// the double-up inside it, and the bet slots and the play controls beside it.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Slots

Item {
    id: board

    // The fruit machines' own colour.
    readonly property color tint: "#ff7a2f"
    readonly property int cell: 74
    readonly property int step: 78
    // The emoji of the slots, by slotId, and whether a slot that pays nothing is shown as closed.
    // The first machine has its rows of multiplier lights and shows what each slot pays; the second has a lucky ring
    // and a colour ring in their place, and three colour slots.
    property bool hasLights: true
    property bool showsPays: true
    property bool hasColours: false
    property var slotFruit: ["BAR", "7", "⭐", "🍉", "🔔", "🥭", "🍊", "🍎"]

    anchors.fill: parent

    function cellPosition(i) {
        if (i < 7)
            return Qt.point(i, 0)
        if (i < 12)
            return Qt.point(6, i - 6)
        if (i < 19)
            return Qt.point(18 - i, 6)
        return Qt.point(0, 24 - i)
    }

    Plate {
        id: ring
        x: 16
        y: 92
        width: 7 * board.step + 16
        height: width
        radius: 26
        topColor: Qt.darker(board.tint, 2.2)
        bottomColor: "#2a0f08"
        lineColor: board.tint
        lineWidth: 4

        Repeater {
            model: 24
            MariSlotsItemViewLayout {
                id: ringCell
                required property int index
                objectName: "fruitCell" + ringCell.index
                x: 8 + board.cellPosition(ringCell.index).x * board.step
                y: 8 + board.cellPosition(ringCell.index).y * board.step
                width: board.cell
                height: board.cell
            }
        }

        Item {
            id: inner
            x: 8 + board.step
            y: 8 + board.step
            width: 5 * board.step - 4
            height: width

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                spacing: 6
                visible: board.hasLights

                FruitLightRow { name: "lightBig"; title: Lang.t("FRUIT_BIG_ROW"); tint: board.tint }
                FruitLightRow { name: "lightSmall"; title: Lang.t("FRUIT_SMALL_ROW"); tint: board.tint }
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                spacing: 6
                visible: !board.hasLights

                Row {
                    spacing: 4
                    Repeater {
                        model: 8
                        MariSlotsItemViewLayout {
                            id: luckyCell
                            required property int index
                            objectName: "luckyCell" + luckyCell.index
                            width: 44
                            height: 44
                        }
                    }
                }
                Row {
                    spacing: 4
                    Repeater {
                        model: 12
                        MariSlotsItemViewLayout {
                            id: colourCell
                            required property int index
                            objectName: "colourCell" + colourCell.index
                            width: 28
                            height: 28
                        }
                    }
                }
            }

            Plate {
                x: 20
                y: 96
                width: parent.width - 40
                height: 96
                radius: 20
                topColor: Theme.night
                bottomColor: Theme.night
                lineColor: Theme.goldLine
                lift: 0

                Label {
                    x: 20
                    y: 6
                    text: Lang.t("FRUIT_WIN")
                    size: Theme.textSmall
                    color: Theme.muted
                }
                Label {
                    objectName: "fruitWin"
                    x: 20
                    y: 34
                    width: parent.width - 130
                    size: Theme.textHuge
                    bold: true
                    color: Theme.gold
                    fit: true
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76
                    height: 76
                    radius: 14
                    color: "#fff7e6"
                    border.color: board.tint
                    border.width: 3
                    Label {
                        objectName: "bigSmallNumber"
                        anchors.centerIn: parent
                        size: 40
                        bold: true
                        color: "#3a2206"
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 206
                spacing: 8
                Button { objectName: "stakeMinus"; width: 64; text: "−" }
                Button { objectName: "small"; width: 110; text: Lang.t("FRUIT_SMALL") }
                Button { objectName: "big"; width: 110; text: Lang.t("FRUIT_BIG") }
                Button { objectName: "stakePlus"; width: 64; text: "+" }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 280
                width: parent.width - 20
                align: Text.AlignHCenter
                text: Lang.t("FRUIT_DOUBLE_HINT")
                size: Theme.textSmall
                color: Theme.muted
                wrap: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 336
                spacing: 8
                visible: board.hasLights
                Label { text: Lang.t("FRUIT_TOTAL_WIN"); size: Theme.textSmall; color: Theme.muted }
                Label { objectName: "fruitTotalWin"; size: Theme.textSmall; bold: true; color: Theme.gold }
            }
        }
    }

    Row {
        x: 612
        y: 96
        spacing: 12

        Panel {
            objectName: "creditsBox"
            width: 206
            height: 70
            Label { x: 14; y: 4; text: Lang.t("FRUIT_CREDITS"); size: Theme.textSmall; color: Theme.muted }
            Label { objectName: "fruitCredits"; x: 14; y: 30; width: parent.width - 28; size: 30; bold: true; color: Theme.gold; fit: true }
        }
        Panel {
            objectName: "totalBetBox"
            width: 206
            height: 70
            Label { x: 14; y: 4; text: Lang.t("FRUIT_TOTAL_BET"); size: Theme.textSmall; color: Theme.muted }
            Label { objectName: "fruitTotalBet"; x: 14; y: 30; width: parent.width - 28; size: 30; bold: true; fit: true }
        }
        Panel {
            width: 218
            height: 70
            Label { x: 14; y: 4; text: Lang.t("FRUIT_CREDIT_PRICE"); size: Theme.textSmall; color: Theme.muted }
            Label { objectName: "creditPrice"; x: 14; y: 30; width: parent.width - 28; size: 30; bold: true; color: Theme.ice; fit: true }
        }
    }

    Grid {
        x: 612
        y: 180
        columns: 4
        spacing: 12

        Repeater {
            model: 8
            UIButton {
                id: slot
                required property int index
                objectName: "fruitSlot" + index
                width: 156
                height: 148

                Plate {
                    anchors.fill: parent
                    radius: 18
                    topColor: slot.interactable ? Theme.violet : "#2a2140"
                    bottomColor: Theme.violetDark
                    lineColor: slot.interactable ? board.tint : Theme.violetLine
                    lineWidth: 3
                }
                FruitFace {
                    x: 12
                    y: 12
                    width: 64
                    height: 64
                    fruit: board.slotFruit[slot.index]
                    grey: !slot.interactable
                }
                Label {
                    objectName: "fruitPay" + slot.index
                    visible: board.showsPays
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    y: 18
                    size: Theme.textBody
                    bold: true
                    color: Theme.gold
                }
                Rectangle {
                    x: 10
                    y: parent.height - 58
                    width: parent.width - 20
                    height: 48
                    radius: 12
                    color: Theme.night
                    Label {
                        objectName: "fruitBet" + slot.index
                        anchors.centerIn: parent
                        size: 28
                        bold: true
                    }
                }
            }
        }
    }

    Row {
        x: 612
        y: 508
        spacing: 12

        Button { objectName: "betAll"; width: 200; height: 84; icon: "emoji/🪙"; text: Lang.t("FRUIT_BET_ALL") }
        Button { objectName: "cancelBets"; width: 200; height: 84; icon: "emoji/↩️"; text: Lang.t("FRUIT_CANCEL") }
        UILongPressButton {
            id: play
            objectName: "play"
            width: 240
            height: 84

            ButtonFace {
                anchors.fill: parent
                kind: "primary"
                text: Lang.t("FRUIT_PLAY")
                size: Theme.textTitle
                usable: play.interactable
            }
            Badge {
                objectName: "autoMark"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -8
                text: Lang.t("FRUIT_AUTO")
            }
        }
    }
    Row {
        x: 612
        y: 600
        spacing: 12
        visible: board.hasColours

        Repeater {
            model: ["🔴", "🟢", "🔵"]
            UIButton {
                id: colour
                required property int index
                required property string modelData
                objectName: "colourSlot" + colour.index
                width: 212
                height: 60

                Plate { anchors.fill: parent; radius: 16; lineColor: colour.interactable ? board.tint : Theme.violetLine }
                Picture { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; source: "emoji/" + colour.modelData; grey: !colour.interactable }
                Label { objectName: "colourBet" + colour.index; anchors.right: parent.right; anchors.rightMargin: 18; anchors.verticalCenter: parent.verticalCenter; size: 28; bold: true }
            }
        }
    }
    Label {
        x: 612
        y: 600
        width: 660
        visible: !board.hasColours
        text: Lang.t("FRUIT_PLAY_HINT")
        size: Theme.textSmall
        color: Theme.muted
        wrap: true
    }
}

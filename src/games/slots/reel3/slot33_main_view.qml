// A 3-reel room in its window: the reels on the left; the pot, the round, the family's extras, the bets and the spin
// on the right.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Hub
import Portal.Slots

Slot33MainView {
    id: root

    readonly property color accent: "#2f8fc7"
    // The room's name, as its tile in the lobby shows it.
    property string title
    readonly property var meterNames: ["🔴", "🔵", "🟢"]

    objectName: "window" + family + "_" + gameIndex
    anchors.fill: parent

    GameWindowFrame {
        width: 760
        height: 500
        title: root.title
        color: root.accent

        Plate {
            x: 0
            y: 0
            width: 3 * 112 + 2 * 6 + 16
            height: 316
            radius: 18
            topColor: Qt.darker(root.accent, 1.8)
            bottomColor: Qt.darker(root.accent, 3)
            lineColor: Theme.gold
            lineWidth: 3
        }
        Row {
            id: reels
            x: 8
            y: 8
            spacing: 6
            Repeater {
                model: 3
                ReelViewLayout {
                    required property int index
                    objectName: "s3Reel" + index
                    width: 112
                    height: 300
                }
            }
        }
        Item { objectName: "s3Lines"; anchors.fill: parent }
        Row {
            y: 326
            spacing: 8
            Button { objectName: "s3TopPlayers"; width: 56; height: 56; icon: "emoji/👑" }
            Button { objectName: "s3TopJackpot"; width: 56; height: 56; icon: "emoji/🏆" }
            Button { objectName: "s3History"; width: 56; height: 56; icon: "emoji/📜" }
            Label { objectName: "s3WinUserMoney"; width: 140; height: 56; size: Theme.textSmall; color: Theme.muted }
        }

        Column {
            x: 366
            y: 0
            width: 346
            spacing: 10

            Row {
                spacing: 10
                Plate {
                    width: 220
                    height: 52
                    radius: 26
                    topColor: Qt.darker(root.accent, 1.6)
                    bottomColor: Qt.darker(root.accent, 2.6)
                    lineColor: Theme.gold
                    PotLabelLayout { objectName: "s3Pot"; anchors.centerIn: parent; width: 190; size: Theme.textBody }
                }
                CountingLabel {
                    objectName: "s3Round"
                    width: 116
                    height: 52
                    size: Theme.textSmall
                    color: Theme.goldLight
                    ahead: "#0123456789"
                }
            }
            // The bonus reels of "sl3", tall enough that their symbols read; the collectible meters of "s34".
            Item {
                width: parent.width
                height: root.family === "SL3" ? 186 : 120
                Row {
                    visible: root.family === "SL3"
                    spacing: 6
                    Repeater {
                        model: root.family === "SL3" ? 3 : 0
                        ReelViewLayout {
                            required property int index
                            objectName: "s3BonusReel" + index
                            width: 72
                            height: 186
                        }
                    }
                }
                Column {
                    visible: root.family === "S34"
                    spacing: 4
                    Repeater {
                        model: root.family === "S34" ? 3 : 0
                        CollectiveView {
                            id: meter
                            required property int index
                            colId: ["ruby", "sapphire", "emerald"][index]
                            objectName: "s3Meter" + index
                            width: 346
                            height: 36
                            Rectangle { anchors.fill: parent; radius: 18; color: meter.isFull ? "#80d4a017" : "#30ffffff"; border.color: meter.isFull ? Theme.goldLight : "transparent"; border.width: 2 }
                            Row {
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 3
                                Repeater {
                                    model: 10
                                    // Gold while lit; the meter sets both.
                                    Rectangle {
                                        required property int index
                                        property bool isLit: false
                                        objectName: "icon" + index
                                        width: 16
                                        height: 16
                                        radius: 8
                                        color: "#40ffffff"
                                    }
                                }
                            }
                            Label { x: 200; width: 140; anchors.verticalCenter: parent.verticalCenter; visible: !meter.isFull; size: Theme.textSmall; color: Theme.goldLight; text: root.meterNames[meter.index] + " " + meter.money }
                            // The reward of a meter that has just filled.
                            Label { objectName: "s3MeterEffect" + meter.index; x: 200; width: 140; anchors.verticalCenter: parent.verticalCenter; visible: meter.isFull; size: Theme.textBody; bold: true; color: Theme.goldLight; text: "🎉 " + meter.receivedMoney }
                        }
                    }
                }
            }
            Row {
                spacing: 6
                Repeater {
                    model: 5
                    BetButtonLayout {
                        required property int index
                        objectName: "s3Bet" + index
                        width: 64
                        height: 56
                    }
                }
            }
            Row {
                spacing: 8
                Button { objectName: "s3Spin"; width: 150; height: 72; kind: "primary"; text: Lang.t("SLOT_SPIN") }
                Button { objectName: "s3AutoPlay"; width: 100; height: 72; text: Lang.t("SLOT_AUTO"); size: Theme.textSmall }
                Button { objectName: "s3StopAuto"; width: 100; height: 72; visible: false; icon: "emoji/⏹️" }
                Column {
                    Button { objectName: "s3AutoCounts"; width: 72; height: 48; icon: "emoji/🔢" }
                    Label { objectName: "s3AutoCount"; width: 72; align: Text.AlignHCenter; size: Theme.textSmall; color: Theme.goldLight }
                }
            }
        }
        Panel {
            objectName: "s3AutoPanel"
            x: 500
            y: 40
            width: 200
            height: 230
            visible: false
            Column {
                anchors.centerIn: parent
                spacing: 6
                Button { objectName: "s3Auto10"; width: 170; height: 48; text: "10"; size: Theme.textSmall }
                Button { objectName: "s3Auto50"; width: 170; height: 48; text: "50"; size: Theme.textSmall }
                Button { objectName: "s3Auto100"; width: 170; height: 48; text: "100"; size: Theme.textSmall }
                Button { objectName: "s3AutoEndless"; width: 170; height: 48; text: Lang.t("SLOT_AUTO_ENDLESS"); size: Theme.textSmall }
            }
        }
        PopUpReceiveMoneyLayout { objectName: "s3ReceiveMoney"; anchors.horizontalCenter: parent.horizontalCenter; y: 120 }
        // Collectibles on their way from the reels to their meters.
        Item { objectName: "s3Flights"; anchors.fill: parent }
    }
}

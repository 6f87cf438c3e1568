// A line machine: the choice of real or trial play, the currency, and the game page with the reels, the lines beside
// them and the controls beneath. The scene names its game and machine index.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Hub
import Portal.Slots

SlotMachineMainView {
    id: root

    readonly property color accent: tint.length ? tint : "#b0358f"
    readonly property int reelWidth: 148
    readonly property int reelGap: 8
    readonly property int reelHeight: 378

    component Tool: Button {
        width: Theme.touch
        height: Theme.touch
    }
    component Caption: Label {
        size: Theme.textSmall
        color: Theme.muted
    }
    // A line's number beside the reels, bright while it is bet on.
    component Marker: Rectangle {
        id: marker

        property bool isLeft: true
        property bool isBet: true
        property int line

        width: 40
        height: 30
        radius: 15
        color: isBet ? Qt.lighter(root.accent, 1.2) : "#40ffffff"
        border.color: isBet ? Theme.goldLight : "transparent"
        border.width: 2

        Label {
            anchors.centerIn: parent
            size: Theme.textSmall
            bold: true
            color: marker.isBet ? Theme.text : Theme.muted
            text: marker.line + 1
        }
    }

    anchors.fill: parent

    Backdrop { tint: Qt.darker(root.accent, 3.2) }

    // The top: the way out, the balance, the pot and the tools.
    Row {
        x: Theme.margin
        y: 12
        spacing: Theme.gap
        Tool { objectName: "backToLobby"; icon: "emoji/🏠" }
        MoneyPill { objectName: "balance"; width: 290; height: 64 }
    }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 330
        height: 68
        radius: 34
        topColor: Qt.darker(root.accent, 1.6)
        bottomColor: Qt.darker(root.accent, 2.6)
        lineColor: Theme.gold

        Row {
            anchors.centerIn: parent
            spacing: 8
            Picture { source: "emoji/💰"; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter }
            PotLabelLayout { objectName: "pot"; size: 34; width: 240; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 12
        spacing: 10
        Tool { objectName: "topPlayers"; icon: "emoji/👑" }
        Tool { objectName: "topJackpot"; icon: "emoji/🏆" }
        Tool { objectName: "history"; icon: "emoji/📜" }
        Tool { objectName: "paytable"; icon: "emoji/📖" }
        Tab { objectName: "slotSound"; width: Theme.touch; exclusive: false; isOn: true; icon: "emoji/🔊" }
    }
    Column {
        objectName: "winUserGroup"
        x: Theme.margin
        y: 86
        visible: false
        Caption { objectName: "winUserMoney" }
        Caption { objectName: "loseUserMoney" }
        Caption { objectName: "potPosition" }
    }

    // Real or trial play.
    Panel {
        objectName: "panelSelectGameType"
        anchors.centerIn: parent
        width: 620
        height: 320

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            size: Theme.textTitle
            bold: true
            color: Theme.gold
            text: Lang.t("SLOT_CHOOSE_MODE")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            spacing: 30
            Button { objectName: "playReal"; width: 250; height: 110; kind: "primary"; icon: "emoji/🎰"; text: Lang.t("SLOT_PLAY_REAL") }
            Button { objectName: "playTrial"; width: 250; height: 110; icon: "emoji/🎈"; text: Lang.t("SLOT_PLAY_TRIAL") }
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 256
            width: parent.width - 60
            align: Text.AlignHCenter
            wrap: true
            text: Lang.t("SLOT_TRIAL_NOTE")
        }
    }

    // The currency of the room.
    Panel {
        objectName: "panelSelectRoom"
        anchors.centerIn: parent
        width: 620
        height: 360
        visible: false

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            size: Theme.textTitle
            bold: true
            color: Theme.gold
            text: Lang.t("SLOT_CHOOSE_CURRENCY")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            spacing: 30
            Column {
                spacing: 8
                Tab { objectName: "currencyMain"; width: 250; height: 90; icon: "builtin/coin" }
                Label { objectName: "roomMoney"; width: 250; align: Text.AlignHCenter; color: Theme.goldLight; size: Theme.textBody }
            }
            Column {
                spacing: 8
                Tab { objectName: "currencySecond"; width: 250; height: 90; icon: "builtin/gem" }
                Label { objectName: "roomMoneyK"; width: 250; align: Text.AlignHCenter; color: Theme.ice; size: Theme.textBody }
            }
        }
        Button { objectName: "enterRoom"; anchors.horizontalCenter: parent.horizontalCenter; y: 256; width: 300; kind: "primary"; text: Lang.t("SLOT_ENTER_ROOM") }
    }

    // The game.
    Item {
        objectName: "contentGame"
        anchors.fill: parent
        visible: false

        Plate {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92
            width: root.reelWidth * 5 + root.reelGap * 4 + 150
            height: root.reelHeight + 36
            radius: 26
            topColor: Qt.darker(root.accent, 1.7)
            bottomColor: Qt.darker(root.accent, 2.8)
            lineColor: Theme.gold
            lineWidth: 4
        }
        Row {
            id: reels
            x: frame.x + 75
            y: frame.y + 18
            spacing: root.reelGap
            Repeater {
                model: 5
                ReelViewLayout {
                    required property int index
                    objectName: "reel" + index
                    width: root.reelWidth
                    height: root.reelHeight
                }
            }
        }
        // Lines 1 to 10 on the left, 11 to 20 on the right, in the order of their rows.
        Repeater {
            model: 20
            Marker {
                required property int index
                objectName: "marker" + index
                line: index
                isLeft: index < 10
                x: isLeft ? frame.x + 18 : frame.x + frame.width - 58
                y: reels.y + 10 + (index % 10) * (root.reelHeight - 50) / 9
            }
        }
        Label {
            anchors.centerIn: reels
            visible: root.isTryPlay
            opacity: 0.35
            rotation: -14
            size: 96
            bold: true
            color: Theme.goldLight
            text: Lang.t("SLOT_TRIAL_PLAY")
        }
        Item { objectName: "lineLayer"; anchors.fill: parent }

        Rectangle {
            objectName: "freeSpin"
            x: frame.x + frame.width - 200
            y: frame.y - 22
            width: 190
            height: 44
            radius: 22
            color: Theme.success
            visible: false
            Label { objectName: "freeSpinCount"; anchors.centerIn: parent; size: Theme.textBody; bold: true }
        }

        // Beneath the reels: lines, bet, the spin and auto play, and the wins.
        Row {
            x: Theme.margin
            y: 540
            spacing: 10
            Tool { objectName: "leaveRoom"; icon: "emoji/⬅️" }
            Column {
                spacing: 2
                Caption { text: Lang.t("SLOT_LINES") }
                Button { objectName: "lines"; width: 110; height: 56; text: ""; Label { objectName: "lineCount"; anchors.centerIn: parent; bold: true; size: Theme.textBody } }
            }
            Column {
                spacing: 2
                Caption { text: " " }
                Button { objectName: "maxLines"; width: 110; height: 56; text: Lang.t("SLOT_MAX_LINES"); size: Theme.textSmall }
            }
            Column {
                spacing: 2
                Caption { text: Lang.t("SLOT_LINE_PRICE") }
                Button { objectName: "betLevel"; width: 150; height: 56; text: ""; Label { objectName: "price"; anchors.centerIn: parent; bold: true; size: Theme.textBody; color: Theme.goldLight } }
            }
            Column {
                spacing: 2
                Caption { text: Lang.t("SLOT_TOTAL_BET") }
                Label { objectName: "totalBet"; width: 150; height: 56; bold: true; size: Theme.textBody; color: Theme.gold }
            }
        }
        Button {
            objectName: "spin"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 150
            y: 530
            width: 200
            height: 100
            kind: "primary"
            text: Lang.t("SLOT_SPIN")
            size: Theme.textTitle
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 548
            spacing: 10
            Column {
                spacing: 2
                Caption { text: Lang.t("SLOT_WIN") }
                CountingLabel { objectName: "winValue"; ahead: "0123456789.,"; width: 150; bold: true; size: Theme.textBody; color: Theme.goldLight; text: "0" }
                Caption { text: Lang.t("SLOT_TOTAL_WIN") }
                CountingLabel { objectName: "totalWinValue"; ahead: "0123456789.,"; width: 150; size: Theme.textSmall; color: Theme.text; text: "0" }
            }
            Column {
                spacing: 6
                Row {
                    spacing: 6
                    Tab { objectName: "autoPlay"; width: 110; height: 56; exclusive: false; text: Lang.t("SLOT_AUTO"); size: Theme.textSmall }
                    Button { objectName: "autoCounts"; width: 56; height: 56; icon: "emoji/🔢" }
                }
                Row {
                    spacing: 6
                    Tab { objectName: "trialMode"; width: 110; height: 56; exclusive: false; text: Lang.t("SLOT_TRIAL"); size: Theme.textSmall }
                    Label { objectName: "autoCount"; width: 56; height: 56; align: Text.AlignHCenter; bold: true; color: Theme.goldLight }
                }
            }
        }
        // Left of the floating launcher at the screen's right edge, which covered its lower counts.
        Panel {
            objectName: "autoPanel"
            anchors.right: parent.right
            anchors.rightMargin: Theme.launcherLane
            y: 300
            width: 200
            height: 236
            visible: false
            Column {
                anchors.centerIn: parent
                spacing: 6
                Button { objectName: "auto10"; width: 170; height: 48; text: "10"; size: Theme.textSmall }
                Button { objectName: "auto50"; width: 170; height: 48; text: "50"; size: Theme.textSmall }
                Button { objectName: "auto100"; width: 170; height: 48; text: "100"; size: Theme.textSmall }
                Button { objectName: "autoEndless"; width: 170; height: 48; text: Lang.t("SLOT_AUTO_ENDLESS"); size: Theme.textSmall }
            }
        }
    }

    // Trial coins, apart from the balance.
    Rectangle {
        objectName: "trialMarker"
        x: Theme.margin
        y: 646
        width: trialCoins.implicitWidth + 32
        height: 56
        radius: 28
        visible: false
        color: "#402a1a4a"
        border.color: Theme.goldLight
        border.width: 2
        Label { id: trialCoins; objectName: "trialCoins"; anchors.centerIn: parent; size: Theme.textSmall; bold: true; color: Theme.goldLight }
    }
    SlotBonusGamesLayout { objectName: "bonusGames"; accent: root.accent }
    SelectLineViewLayout { objectName: "selectLineView" }
    PayableViewLayout { objectName: "payableView" }
    PopUpReceiveMoneyLayout { objectName: "scrollDialog"; anchors.horizontalCenter: parent.horizontalCenter; y: 240 }
}

pragma ComponentBehavior: Bound

import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Views
import Portal.Bautom

BCCMainView {
    id: scene

    readonly property color tint: "#c2410c"

    component Slot: Item {
        id: slot

        required property int faceIndex

        width: 268
        height: 196

        MiniRoundDoorLayout {
            objectName: "slot" + slot.faceIndex
            anchors.fill: parent
            door: slot.faceIndex
            color: scene.tint
            isShortWin: true

            Column {
                anchors.centerIn: parent
                spacing: 2

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 72; height: 72; source: ["emoji/🍐", "emoji/🦀", "emoji/🦐", "emoji/🐟", "emoji/🐓", "emoji/🦌"][slot.faceIndex] }
                Label { width: 240; size: Theme.textSmall; bold: true; align: Text.AlignHCenter; fit: true; text: Lang.t("BCC_FACE_" + slot.faceIndex) }
            }
        }
        // Where the chips staked on the slot lie: right of the face and above the figures, so that the view's pile of
        // 40 by 40 around it covers neither the face, its name nor the figures.
        Item { objectName: "chipArea" + slot.faceIndex; x: 214; y: 50; width: 20; height: 20 }
        Mark { objectName: "markTwo" + slot.faceIndex; text: "x2" }
        Mark { objectName: "markThree" + slot.faceIndex; text: "x3"; color: Theme.alert }
    }
    component Mark: Rectangle {
        property alias text: markText.text

        x: -8
        y: -8
        width: 56
        height: 40
        radius: 20
        color: Theme.goldDark
        border { width: 2; color: Theme.goldLight }

        Label { id: markText; anchors.centerIn: parent; size: Theme.textSmall; bold: true; color: Theme.text }
    }
    component SideButton: Button {
        width: Theme.touch
        height: Theme.touch
    }

    anchors.fill: parent

    Backdrop { tint: "#3a1606" }
    Item { objectName: "crowd"; x: 430; y: -40; width: 1; height: 1 }

    // The way back, the balance, the round and the tools.
    Row {
        x: Theme.margin
        y: 12
        spacing: Theme.gap

        SideButton { objectName: "leave"; icon: "emoji/🏠" }
        MoneyPill { objectName: "balance"; width: 300; height: 64 }
        Label { objectName: "roundId"; width: 200; height: 64; color: Theme.muted; fit: true }
    }
    Label { x: 560; y: 12; width: 300; height: 64; text: Lang.t("BCC_TITLE"); size: Theme.textTitle; bold: true; color: Theme.gold; align: Text.AlignHCenter; fit: true }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 12
        spacing: 10

        SideButton { objectName: "tableTop"; icon: "emoji/👑" }
        SideButton { objectName: "tableJackpots"; icon: "emoji/🏆" }
        SideButton { objectName: "tableHistory"; icon: "emoji/📜" }
        SideButton { objectName: "tableChat"; icon: "emoji/💬" }
    }

    Grid {
        x: Theme.margin
        y: 92
        columns: 3
        spacing: 12

        Repeater {
            model: 6

            Slot {
                required property int index

                faceIndex: index
            }
        }
    }

    // The past throws, the newest first.
    Row {
        x: Theme.margin + 6
        y: 506
        spacing: 14

        Repeater {
            model: 8

            BccHistoryItemViewLayout {
                required property int index

                objectName: "throw" + index
                y: 5
                dieSize: 28
                framed: true
                newest: index === 0
            }
        }
    }

    // The dish: the throw under its cover.
    Item {
        x: 888
        y: 90
        width: 248
        height: 248

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border { width: 6; color: Theme.goldLine }
            gradient: Gradient {
                GradientStop { position: 0; color: "#1f7a4d" }
                GradientStop { position: 1; color: "#0d3f27" }
            }
        }
        BccHistoryItemViewLayout { objectName: "result"; anchors.centerIn: parent; dieSize: 64 }
        Item {
            objectName: "disk"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                border { width: 6; color: Theme.goldLight }
                gradient: Gradient {
                    GradientStop { position: 0; color: "#f08a4b" }
                    GradientStop { position: 1; color: "#7c2d12" }
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                width: 64
                height: 64
                radius: 32
                color: "#fcd9b8"
                border { width: 4; color: Theme.goldLine }
            }
        }
        MoneyResultLayout { objectName: "resultMoneyEffect"; anchors.centerIn: parent }
    }
    Row {
        x: 872
        y: 346
        height: 60
        spacing: Theme.gap

        Label { objectName: "timeLabel"; width: 170; height: 60; size: Theme.textSmall; color: Theme.muted; align: Text.AlignRight; fit: true }
        Label { objectName: "timeRemain"; width: 100; height: 60; size: Theme.textHuge; bold: true; color: Theme.gold }
    }
    MiniChatLayout { objectName: "miniChat"; x: 876; y: 414; width: 272; lineCount: 6 }

    // The chips and what a tap of a slot stakes.
    Row {
        x: Theme.margin
        y: 634
        spacing: Theme.gap

        ChipRowLayout { objectName: "chips"; anchors.verticalCenter: parent.verticalCenter }
        ToggleButton { objectName: "betAll"; width: 150; size: Theme.textSmall; text: Lang.t("BCC_ALL_IN") }
        Button { objectName: "reBet"; width: 240; size: Theme.textSmall; icon: "emoji/🔁"; text: Lang.t("BCC_REBET") }
        Button { objectName: "double"; width: 130; size: Theme.textSmall; text: "x2" }
    }
    BccChatPanelLayout { objectName: "chatPanel"; x: 880; y: 92; width: 376; height: 532; visible: false }
}

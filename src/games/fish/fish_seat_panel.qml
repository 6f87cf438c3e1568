// A seat's plate beside its gun: who sits there, the coins they hold and their bet, and the effects of their wins.
import QtQuick
import Portal.Ui
import Portal.Fish

FishSeatPanel {
    id: root

    objectName: "seatPanel" + seat
    width: 250
    height: 118
    visible: false

    Plate { anchors.fill: parent; lineColor: "#7fd0ff" }
    Label { objectName: "seatName" + root.seat; x: 16; y: 8; width: parent.width - 130; size: 22; bold: true }
    Label { objectName: "seatTag" + root.seat; x: parent.width - 114; y: 10; width: 104; size: Theme.textSmall; color: "#7fd0ff"; align: Text.AlignRight }
    Row {
        x: 16
        y: 44
        spacing: 6

        Picture { width: 30; height: 30; source: "emoji/🪙" }
        CountingLabel { objectName: "seatCoins" + root.seat; width: 190; size: 22; color: Theme.gold }
    }
    Row {
        x: 16
        y: 80
        spacing: 6

        Picture { width: 26; height: 26; source: "emoji/🎯"; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "seatBet" + root.seat; width: 110; size: Theme.textSmall; color: Theme.text }
    }
    Label { objectName: "seatVip" + root.seat; x: parent.width - 124; y: 80; width: 110; size: Theme.textSmall; bold: true; color: Theme.gold; align: Text.AlignRight }

    // "You": which seat is the player's, for a moment after sitting down. Over the plate itself, since beside it lie
    // the player's bet and the buttons along the screen's edges.
    Item {
        objectName: "seatYouHere" + root.seat
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; radius: 20; color: Theme.gold; border { width: 3; color: Theme.text } }
        Row {
            anchors.centerIn: parent
            spacing: 10

            Picture { width: 44; height: 44; source: "emoji/👋"; anchors.verticalCenter: parent.verticalCenter }
            Label { text: Lang.t("FISH_SEAT_YOU"); size: 34; bold: true; color: "#2a1b4a"; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    // A big fish's kill, over the plate.
    Item {
        objectName: "seatHighScore" + root.seat
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: 20
            gradient: Gradient {
                GradientStop { position: 0; color: "#f5c451" }
                GradientStop { position: 1; color: "#b9741d" }
            }
            border { width: 3; color: Theme.text }
        }
        Row {
            anchors.centerIn: parent
            spacing: 8

            Picture { width: 44; height: 44; source: "emoji/💰"; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "seatHighScoreAmount" + root.seat; size: 30; bold: true; color: "#2a1b4a"; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    // The jackpot fish's kill, over the plate.
    Item {
        objectName: "seatJackpot" + root.seat
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: 24
            gradient: Gradient {
                GradientStop { position: 0; color: "#d8343f" }
                GradientStop { position: 1; color: "#6b1020" }
            }
            border { width: 4; color: Theme.gold }
        }
        Row {
            anchors.centerIn: parent
            spacing: 8

            Picture { width: 56; height: 56; source: "emoji/🐉"; anchors.verticalCenter: parent.verticalCenter }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                Label { text: Lang.t("FISH_JACKPOT"); size: 22; bold: true; color: Theme.gold }
                Label { objectName: "seatJackpotAmount" + root.seat; size: 30; bold: true; color: Theme.text }
            }
        }
    }
}

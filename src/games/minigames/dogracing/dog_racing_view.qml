import QtQuick
import Portal.Ui
import Portal.Minigames

DogRacingView {
    id: root

    readonly property color tint: "#7a8f2a"

    component Chip: Tab {
        width: 92
        size: Theme.textSmall
    }
    component Lane: Rectangle {
        id: lane

        property int lane

        width: 1280
        height: 90
        color: lane.lane % 2 ? "#14ffffff" : "transparent"

        Label { x: 12; anchors.verticalCenter: parent.verticalCenter; size: Theme.textBody; bold: true; text: lane.lane + 1 }
    }
    // A dog facing the line; each stride lifts and leans it, so that it runs rather than slides.
    component RunningDog: Item {
        id: dog

        property int lane
        property bool stride
        readonly property var laneColors: ["#d8343f", "#2f6fd8", "#e0b020", "#2e9e5b", "#8a3fd1", "#e07a20"]

        width: 70
        height: 70

        Picture {
            width: parent.width
            height: parent.height
            y: dog.stride ? -8 : 0
            rotation: dog.stride ? -9 : 5
            source: "emoji/🐕"
            transform: Scale { origin.x: 35; xScale: -1 }
        }
        Rectangle {
            x: 0
            y: parent.height - 30
            width: 30
            height: 30
            radius: 15
            color: dog.laneColors[dog.lane % 6]
            border { width: 2; color: "white" }
            Label { anchors.centerIn: parent; size: 20; bold: true; text: dog.lane + 1 }
        }
    }
    component PairSlot: DogSlot {
        width: 214
        Label { objectName: "names"; x: 8; y: 4; width: parent.width - 16; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter }
    }

    anchors.fill: parent

    Backdrop { tint: "#1c2a0c" }

    // The top: the way back, the currency, the round, the balance and the tools.
    Row {
        x: Theme.margin
        y: 12
        spacing: Theme.gap
        Button { objectName: "dogLobby"; width: Theme.touch; icon: "emoji/🏠" }
        Tab { objectName: "dogMain"; width: 130; icon: "builtin/coin"; size: Theme.textSmall }
        Tab { objectName: "dogSecond"; width: 130; icon: "builtin/gem"; size: Theme.textSmall }
        MoneyPill { objectName: "dogBalance"; width: 270; height: 64 }
        Label { objectName: "dogStepText"; width: 230; height: 64; size: Theme.textSmall; color: Theme.gold; bold: true; fit: true }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 12
        spacing: 10
        Button { objectName: "dogHistory"; width: Theme.touch; icon: "emoji/📜" }
        Button { objectName: "dogTop"; width: Theme.touch; icon: "emoji/👑" }
        Button { objectName: "dogHelp"; width: Theme.touch; icon: "emoji/❔" }
        Tab { objectName: "dogSound"; width: Theme.touch; exclusive: false; icon: "emoji/🔊" }
    }

    Item {
        objectName: "dogBetting"
        anchors.fill: parent

        // The stakes keep to the left of the floating launcher at the screen's right edge.
        Grid {
            objectName: "dogSinglePanel"
            x: Theme.gap
            y: 92
            columns: 3
            spacing: 10
            DogCage { dog: 0 }
            DogCage { dog: 1 }
            DogCage { dog: 2 }
            DogCage { dog: 3 }
            DogCage { dog: 4 }
            DogCage { dog: 5 }
        }
        Grid {
            objectName: "dogPairPanel"
            x: Theme.gap
            y: 96
            columns: 5
            spacing: 10
            PairSlot { objectName: "dogPair0"; title: "" }
            PairSlot { objectName: "dogPair1"; title: "" }
            PairSlot { objectName: "dogPair2"; title: "" }
            PairSlot { objectName: "dogPair3"; title: "" }
            PairSlot { objectName: "dogPair4"; title: "" }
            PairSlot { objectName: "dogPair5"; title: "" }
            PairSlot { objectName: "dogPair6"; title: "" }
            PairSlot { objectName: "dogPair7"; title: "" }
            PairSlot { objectName: "dogPair8"; title: "" }
            PairSlot { objectName: "dogPair9"; title: "" }
            PairSlot { objectName: "dogPair10"; title: "" }
            PairSlot { objectName: "dogPair11"; title: "" }
            PairSlot { objectName: "dogPair12"; title: "" }
            PairSlot { objectName: "dogPair13"; title: "" }
            PairSlot { objectName: "dogPair14"; title: "" }
        }
        // The bottom: which slots, the chip, the stake and what to do with it.
        Row {
            x: Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            spacing: 8
            Tab { objectName: "dogSingle"; width: 110; size: Theme.textSmall; isOn: true; text: Lang.t("DOG_SINGLE") }
            Tab { objectName: "dogPairs"; width: 110; size: Theme.textSmall; text: Lang.t("DOG_PAIRS") }
            Item { width: 10; height: 1 }
            Row {
                spacing: 6
                Chip { objectName: "dogChip100" }
                Chip { objectName: "dogChip1000" }
                Chip { objectName: "dogChip10000" }
                Chip { objectName: "dogChip100000" }
                Chip { objectName: "dogChip1000000" }
            }
            Label { objectName: "dogStakeTotal"; width: 110; height: 64; size: Theme.textSmall; color: Theme.ice; align: Text.AlignHCenter; fit: true }
            Button { objectName: "dogCancel"; width: 120; size: Theme.textSmall; text: Lang.t("DOG_CANCEL") }
            Button { objectName: "dogConfirm"; width: 150; kind: "primary"; text: Lang.t("DOG_CONFIRM") }
        }
    }

    Item {
        objectName: "dogRace"
        anchors.fill: parent

        Rectangle {
            id: track
            x: 0
            y: 96
            width: parent.width
            height: 540
            gradient: Gradient {
                GradientStop { position: 0; color: "#6d8f2f" }
                GradientStop { position: 1; color: "#3f5a17" }
            }
            Column {
                Lane { lane: 0 }
                Lane { lane: 1 }
                Lane { lane: 2 }
                Lane { lane: 3 }
                Lane { lane: 4 }
                Lane { lane: 5 }
            }
            // Short of the floating launcher at the screen's right edge, so that the finish shows whole.
            Rectangle { objectName: "dogFinishLine"; x: track.width - 136; width: 8; height: track.height; color: "white" }
            Item {
                id: runners
                anchors.fill: parent
                RunningDog { objectName: "dogRunner0"; x: 40; y: 10; lane: 0 }
                RunningDog { objectName: "dogRunner1"; x: 40; y: 100; lane: 1 }
                RunningDog { objectName: "dogRunner2"; x: 40; y: 190; lane: 2 }
                RunningDog { objectName: "dogRunner3"; x: 40; y: 280; lane: 3 }
                RunningDog { objectName: "dogRunner4"; x: 40; y: 370; lane: 4 }
                RunningDog { objectName: "dogRunner5"; x: 40; y: 460; lane: 5 }
            }
        }
        ProgressBar { objectName: "dogTimeBar"; x: Theme.margin; y: track.y + track.height + 24; width: parent.width - 2 * Theme.margin; height: 20; color: Theme.gold }
        Rectangle { objectName: "dogFlash"; anchors.fill: track; color: "white" }
    }

    Panel {
        id: profile

        property int lane
        property bool stride

        objectName: "dogProfile"
        anchors.right: parent.right
        anchors.rightMargin: 110 // clear of the hub's floating buttons
        y: 92
        width: 420
        height: 500
        visible: false
        z: 2

        Blocker {}
        Button { objectName: "dogPrev"; x: 12; y: 12; width: Theme.touch; text: "‹" }
        Label { objectName: "dogProfileName"; x: 90; y: 12; width: parent.width - 180; height: 64; size: Theme.textTitle; bold: true; color: Theme.gold; align: Text.AlignHCenter; fit: true }
        Button { objectName: "dogNext"; x: parent.width - width - 12; y: 12; width: Theme.touch; text: "›" }
        // The six dogs stand here in turn; the one shown runs on the spot.
        Item {
            x: 20
            y: 88
            width: 160
            height: 110
            RunningDog { anchors.centerIn: parent; width: 100; height: 100; lane: 0; visible: profile.lane === 0; stride: profile.stride }
            RunningDog { anchors.centerIn: parent; width: 100; height: 100; lane: 1; visible: profile.lane === 1; stride: profile.stride }
            RunningDog { anchors.centerIn: parent; width: 100; height: 100; lane: 2; visible: profile.lane === 2; stride: profile.stride }
            RunningDog { anchors.centerIn: parent; width: 100; height: 100; lane: 3; visible: profile.lane === 3; stride: profile.stride }
            RunningDog { anchors.centerIn: parent; width: 100; height: 100; lane: 4; visible: profile.lane === 4; stride: profile.stride }
            RunningDog { anchors.centerIn: parent; width: 100; height: 100; lane: 5; visible: profile.lane === 5; stride: profile.stride }
        }
        StatsGraph { objectName: "dogProfileGraph"; property int lane: 0; x: 20; y: 200; width: 160; height: 160 }
        Label { objectName: "dogProfileStats"; x: 200; y: 90; width: parent.width - 220; size: Theme.textSmall; wrap: true }
        Button { objectName: "dogProfileClose"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - height - 16; width: 200; text: Lang.t("DOG_BACK") }
    }
    Panel {
        objectName: "dogHelpPanel"
        anchors.centerIn: parent
        width: 760
        height: 480
        z: 2

        Blocker {}
        Label { x: 30; y: 24; width: parent.width - 60; size: Theme.textBody; wrap: true; text: Lang.t("DOG_HELP") }
        Button { objectName: "dogHelpClose"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - height - 20; width: 200; text: Lang.t("DOG_BACK") }
    }
    Item {
        objectName: "dogFinish"
        anchors.fill: parent
        z: 3

        Dimmer {}
        Panel {
            anchors.centerIn: parent
            width: 560
            height: 540

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                spacing: 10
                width: parent.width - 60
                Label { width: parent.width; size: Theme.textTitle; bold: true; color: Theme.gold; align: Text.AlignHCenter; text: Lang.t("DOG_RESULT") }
                Label { objectName: "dogPlace0"; width: parent.width; size: Theme.textBody; bold: true; color: Theme.gold; align: Text.AlignHCenter }
                Label { objectName: "dogPlace1"; width: parent.width; size: Theme.textBody; align: Text.AlignHCenter }
                Label { objectName: "dogPlace2"; width: parent.width; size: Theme.textBody; align: Text.AlignHCenter }
                Label { objectName: "dogPlace3"; width: parent.width; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter }
                Label { objectName: "dogPlace4"; width: parent.width; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter }
                Label { objectName: "dogPlace5"; width: parent.width; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter }
                Label { objectName: "dogFinishWin"; width: parent.width; size: Theme.textTitle; bold: true; color: Theme.success; align: Text.AlignHCenter; wrap: true }
            }
            Button { objectName: "dogResultClose"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - height - 20; width: 240; kind: "primary"; text: Lang.t("DOG_CLOSE_RESULT") }
        }
    }
}

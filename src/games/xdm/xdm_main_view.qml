import QtQuick
import Portal.Ui
import Portal.Hub
import Portal.Games
import Portal.Xdm

XDMMainView {
    id: window

    readonly property color tint: "#2a9d8f"

    component Coins: Row {
        property var faces: []

        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: parent.faces

            Picture {
                required property int modelData

                width: 30
                height: 30
                source: modelData === 1 ? "xdm/coin_one" : "xdm/coin_zero"
            }
        }
    }
    component DoorName: Label {
        anchors.centerIn: parent
        width: parent.width
        size: Theme.textTitle
        bold: true
        align: Text.AlignHCenter
    }
    component Stake: ToggleButton {
        width: 112
        size: Theme.textSmall
    }

    anchors.fill: parent
    visible: false

    GameWindowFrame {
        title: Lang.t("XDM_TITLE")
        color: window.tint
        width: 1180
        height: 640

        MiniRoundDoorLayout { objectName: "xdmDoor1"; door: 1; color: window.tint; x: 0; y: 0; width: 330; height: 170; DoorName { text: Lang.t("XDM_EVEN") } }
        XdmBowlLayout { objectName: "xdmBowl"; x: 355; y: 0; width: 170; height: 170 }
        MiniRoundDoorLayout { objectName: "xdmDoor2"; door: 2; color: window.tint; x: 540; y: 0; width: 330; height: 170; DoorName { text: Lang.t("XDM_ODD") } }
        MiniRoundDoorLayout { objectName: "xdmDoor3"; door: 3; color: window.tint; y: 180; height: 130; x: 0; width: 210; Coins { faces: [1, 1, 1, 1] } }
        MiniRoundDoorLayout { objectName: "xdmDoor4"; door: 4; color: window.tint; y: 180; height: 130; x: 220; width: 210; Coins { faces: [0, 0, 0, 0] } }
        MiniRoundDoorLayout { objectName: "xdmDoor5"; door: 5; color: window.tint; y: 180; height: 130; x: 440; width: 210; Coins { faces: [1, 1, 1, 0] } }
        MiniRoundDoorLayout { objectName: "xdmDoor6"; door: 6; color: window.tint; y: 180; height: 130; x: 660; width: 210; Coins { faces: [0, 0, 0, 1] } }

        Column {
            x: 890
            y: 0
            spacing: 8

            Label { objectName: "xdmRound"; width: 240; color: Theme.muted; align: Text.AlignHCenter }
            Item {
                width: 240
                height: 72

                Label { objectName: "xdmTimer"; anchors.centerIn: parent; width: 240; size: Theme.textHuge; bold: true; color: Theme.gold; align: Text.AlignHCenter }
                Label { objectName: "xdmNextRound"; anchors.centerIn: parent; width: 240; size: Theme.textHuge; bold: true; color: Theme.muted; align: Text.AlignHCenter }
            }
            Button { objectName: "xdmHistory"; width: 240; size: Theme.textSmall; icon: "emoji/📜"; text: Lang.t("XDM_HISTORY") }
            Button { objectName: "xdmTopHonor"; width: 240; size: Theme.textSmall; icon: "emoji/👑"; text: Lang.t("XDM_TOP_HONOR") }
            Button { objectName: "xdmTopTDN"; width: 240; size: Theme.textSmall; icon: "emoji/🏆"; text: Lang.t("XDM_TOP_TDN") }
        }
        UIToggleGroup {
            y: 320
            width: stakeRow.width
            height: Theme.touch

            Row {
                id: stakeRow

                spacing: 8

                Stake { objectName: "xdmStake1000"; text: "1K" }
                Stake { objectName: "xdmStake10000"; text: "10K" }
                Stake { objectName: "xdmStake100000"; text: "100K" }
                Stake { objectName: "xdmStake1000000"; text: "1M" }
            }
        }
        Stake { objectName: "xdmAllIn"; x: 4 * 120 + 12; y: 320; width: 150; text: Lang.t("XDM_ALL_IN") }
        XdmRoadViewLayout { objectName: "xdmRoad"; x: 0; y: 394 }
    }
}

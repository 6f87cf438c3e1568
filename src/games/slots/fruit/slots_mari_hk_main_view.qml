pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Slots

SlotsMariHKMainView {
    id: root

    objectName: "pageSlotsHK"
    anchors.fill: parent

    Backdrop {}

    FruitTopBar { title: Lang.t("FRUIT_HK_TITLE") }

    FruitRoomPanels {}

    Item {
        objectName: "fruitGame"
        anchors.fill: parent
        visible: false

        FruitBoard { hasLights: false; showsPays: false; hasColours: true }

        Row {
            objectName: "potProgress"
            property real value: 0
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 672
            spacing: 10
            Label { text: Lang.t("FRUIT_POT_PROGRESS"); size: Theme.textSmall; color: Theme.muted }
            ProgressBar { anchors.verticalCenter: parent.verticalCenter; width: 160; value: parent.value; color: "#ff7a2f" }
            Label { objectName: "potPercent"; size: Theme.textSmall; bold: true; color: Theme.gold }
        }

        Item {
            objectName: "tapPanel"
            x: 16 + 8 + 78
            y: 92 + 8 + 78
            width: 5 * 78 - 4
            height: width
            z: 2

            Rectangle { anchors.fill: parent; radius: 18; color: "#e6140b24"; border.color: "#ff7a2f"; border.width: 3 }
            Blocker {}
            Column {
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 14

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: "emoji/💰" }
                Label {
                    objectName: "tapHelper"
                    width: parent.width
                    align: Text.AlignHCenter
                    wrap: true
                    text: Lang.t("FRUIT_TAP_START")
                }
                Column {
                    objectName: "tapTimer"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10
                        Label { text: Lang.t("FRUIT_TAP_LEFT"); color: Theme.muted }
                        Label { objectName: "tapSeconds"; size: Theme.textTitle; bold: true; color: Theme.gold }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10
                        Label { text: Lang.t("FRUIT_TAP_WON"); color: Theme.muted }
                        Label { objectName: "tapWon"; size: Theme.textTitle; bold: true; color: Theme.gold }
                    }
                }
                Button {
                    objectName: "tapBonus"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 260
                    height: 84
                    kind: "primary"
                    icon: "emoji/👆"
                    text: Lang.t("FRUIT_TAP")
                }
            }
        }
        FruitFigures { x: 30; y: 664 }
    }
}

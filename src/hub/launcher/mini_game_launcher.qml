import QtQuick
import Portal.Ui
import Portal.Hub

MiniGameLauncher {
    anchors.fill: parent

    component FloatingButton: UIDragableButton {
        id: button

        property int lift
        property alias icon: face.icon

        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter; verticalCenterOffset: -button.lift }
        width: 72
        height: 72

        ButtonFace { id: face; anchors.fill: parent; radius: 36 }
    }

    Node {
        objectName: "launcherDock"
        anchors.fill: parent
        visible: false

        Item {
            objectName: "launcherButtons"
            anchors.fill: parent

            FloatingButton { objectName: "launcherHeoVang"; lift: 196; icon: "emoji/🐷" }
            FloatingButton {
                objectName: "launcherOffer"
                lift: 104
                icon: "emoji/🎁"
                visible: false

                // Its hours, minutes and seconds change every second over every scene. It shows only while there
                // is a time to show, which the launcher tells as it sets one, rather than a binding asked at each tick.
                CountingBadge {
                    objectName: "launcherOfferTime"
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
                    height: 28
                    opacity: 0
                    fill: Theme.night
                    ahead: "0123456789:"
                }
            }
            UIDragableButton {
                objectName: "miniGames"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter; verticalCenterOffset: 88 }
                width: 96
                height: 96

                Picture { objectName: "launcherEventEffect"; anchors { fill: parent; margins: -20 } source: "builtin/win/burst"; visible: false }
                Plate { anchors.fill: parent; radius: width / 2; topColor: Theme.alert; bottomColor: Theme.violetDark; lineColor: Theme.gold; lineWidth: 4 }
                Picture { anchors.centerIn: parent; width: 58; height: 58; source: "emoji/🎮" }
                CountingBadge { objectName: "launcherTimer2"; x: -10; y: -6; width: 48; fill: Theme.night; color: Theme.gold; visible: false }
                Item {
                    objectName: "launcherResult"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 8
                    opacity: 0

                    Badge { objectName: "launcherTai"; anchors.centerIn: parent; height: 36; size: Theme.textBody; fill: Theme.gold; color: Theme.textOnGold; text: Lang.t("LAUNCHER_TAI") }
                    Badge { objectName: "launcherXiu"; anchors.centerIn: parent; height: 36; size: Theme.textBody; fill: Theme.ice; color: Theme.night; text: Lang.t("LAUNCHER_XIU") }
                }
            }
        }
    }
    DragMiniGameViewLayout { objectName: "launcherMenu"; visible: false }
}

import QtQuick
import Portal.Ui
import Portal.Hub

DragMiniGameView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("LAUNCHER_TITLE")
        width: Math.max(480, games.width + 2 * Theme.margin + 16)
        height: Math.min(660, games.height + 216)

        Flickable {
            anchors { fill: parent; bottomMargin: Theme.touch + Theme.gap }
            contentHeight: games.height + 16
            interactive: contentHeight > height
            clip: true

            Grid {
                id: games
                objectName: "launcherGames"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                columns: 5
                spacing: 16
            }
        }
        Button {
            objectName: "launcherSupport"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            icon: "emoji/🎧"
            text: Lang.t("LAUNCHER_SUPPORT")
        }
    }

    // These move onto the button of Tai Xiu; the launcher drives them.
    Item {
        objectName: "taiXiuMarks"
        visible: false

        CountingBadge { objectName: "launcherTimer1"; x: 8; y: 8; width: 48; fill: Theme.night; color: Theme.gold; visible: false }
        Picture { objectName: "launcherEventBadge"; x: 12; y: 46; width: 40; height: 40; source: "emoji/🐉"; visible: false }
    }
}

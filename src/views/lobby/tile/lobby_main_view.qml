import QtQuick
import Portal.Ui
import Portal.Hub
import Portal.Games
import Portal.Views
import Portal.Lobby

LobbyMainView {
    id: root

    readonly property int gap: 16
    // The launcher's buttons float on the right edge over every scene; while they show, the lobby leaves them that lane.
    property bool launcherShown: false
    readonly property int launcherLane: launcherShown ? Theme.launcherLane : Theme.margin

    anchors.fill: parent

    Backdrop {}
    LobbyNotificationLayout {
        id: marquee
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; margins: Theme.margin; topMargin: Theme.gap; rightMargin: root.launcherLane }
        offset: Math.max(600, width / 2 - 36)
        opacity: 0
    }
    Item {
        id: stage
        anchors { left: marquee.left; right: marquee.right; top: marquee.bottom; bottom: menu.top }

        Item {
            id: games
            objectName: "gameArea"
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(620, parent.height - 2 * root.gap)

            LobbyJackpotViewLayout { id: jackpots; width: 280; height: games.height - 6 }
            JpPushViewLayout { anchors.fill: jackpots; z: 1 }
            // The fewer the games, the larger their tiles and the more room for the banner.
            GameTilesLayout {
                id: tiles
                x: jackpots.width + root.gap
                width: Math.min(games.width - x - 270, count <= 3 ? Math.max(1, count) * 0.9 * height : games.width)
                height: games.height
                stretches: true
            }
            Item {
                anchors { left: tiles.right; leftMargin: root.gap; right: games.right }
                height: jackpots.height

                Panel {
                    width: parent.width
                    height: txIcon.visible ? txIcon.y - root.gap : parent.height

                    BannerEventViewLayout {
                        anchors { fill: parent; margins: 10 }

                        Picture { anchors { fill: parent; margins: Theme.margin - 10 } source: "builtin/logo" }
                    }
                }
                LobbyTxIconViewLayout { id: txIcon; objectName: "txIcon"; y: parent.height - height; width: parent.width }
            }
        }
        C52LobbyViewLayout { objectName: "cardRooms"; anchors.fill: games; visible: false }
    }
    LobbyTopView { id: topBar; width: root.width }
    LobbyMenuBar { id: menu; anchors.bottom: parent.bottom; width: root.width }

    LobbyMorePopup { objectName: "morePopup" }
    LobbySettingsPopupLayout { objectName: "settingsPopup" }
    LobbyRoomViewLayout { objectName: "xocDiaRooms"; visible: false }
    LobbyLoginViewLayout { objectName: "loginView" }
}

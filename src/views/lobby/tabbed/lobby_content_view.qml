import QtQuick
import Portal.Ui
import Portal.Hub
import Portal.Games
import Portal.Views
import Portal.Lobby

LobbyContentView {
    id: root

    readonly property int gap: 16

    anchors.fill: parent

    LobbyJackpotViewLayout { id: jackpots; width: 280; height: root.height - 6 }
    JpPushViewLayout { anchors.fill: jackpots; z: 1 }
    // One or two games leave room for the banner.
    GameTilesLayout {
        id: tiles
        x: jackpots.width + root.gap
        width: banner.visible ? Math.min(root.width - x - 270, Math.max(1, count) * 0.9 * height) : root.width - x
        height: root.height
        stretches: true
    }
    Panel {
        id: banner
        anchors { left: tiles.right; leftMargin: root.gap; right: root.right }
        height: jackpots.height
        visible: tiles.count <= 2

        BannerEventViewLayout {
            anchors { fill: parent; margins: 10 }

            Picture { anchors { fill: parent; margins: Theme.margin - 10 } source: "builtin/logo" }
        }
    }
}

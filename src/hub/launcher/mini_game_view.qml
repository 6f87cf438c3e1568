import QtQuick
import Portal.Ui
import Portal.Hub

MiniGameView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("LAUNCHER_TITLE")
        height: 360

        Row { id: tiles; objectName: "menuTiles"; anchors.centerIn: parent; spacing: 16 }
        Label {
            anchors.fill: parent
            visible: tiles.width === 0
            text: Lang.t("GAME_NONE")
            color: Theme.muted
            align: Text.AlignHCenter
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

GamePickerPage {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        height: Math.min(600, choices.height + 270)
        title: Lang.t("LOBBY_GET_GAMES")

        Label { width: parent.width; height: 40; text: Lang.t("LOBBY_GET_GAMES_HELP"); color: Theme.muted; size: 22 }
        ScrollArea {
            anchors { fill: parent; topMargin: 52; bottomMargin: 84 }

            Grid { id: choices; objectName: "choices"; columns: 2; columnSpacing: Theme.margin }
        }
        Button {
            objectName: "downloadPicked"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 280
            kind: "primary"
            text: Lang.t("LOBBY_DOWNLOAD")
        }
    }
}

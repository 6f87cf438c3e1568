import QtQuick
import Portal.Ui
import Portal.Lobby

LobbySettingsPopup {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 700
        height: content.height + 128
        title: Lang.t("LOBBY_SETTINGS")

        Column {
            id: content
            width: parent.width
            spacing: Theme.margin

            Row {
                spacing: Theme.gap

                Label { width: content.width - 424; height: Theme.touch; text: Lang.t("LOBBY_LANGUAGE") }
                Tab { objectName: "language0"; width: 200; text: "ភាសាខ្មែរ" }
                Tab { objectName: "language1"; width: 200; text: "English" }
            }
            Column {
                objectName: "playerPart"
                spacing: Theme.margin

                LobbyUserInfoViewLayout { width: content.width }
                Button {
                    objectName: "settingsLogout"
                    width: content.width
                    kind: "danger"
                    text: Lang.t("LOBBY_LOGOUT")
                }
            }
            Label {
                objectName: "version"
                width: content.width
                size: Theme.textSmall
                color: Theme.muted
                align: Text.AlignHCenter
            }
        }
    }
}

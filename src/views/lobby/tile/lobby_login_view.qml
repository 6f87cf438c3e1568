import QtQuick
import Portal.Ui
import Portal.Lobby

LobbyLoginView {
    anchors.fill: parent

    LoginViewLayout {
        objectName: "loginPage"
        anchors.fill: parent
        visible: false

        Picture { width: parent.width; height: parent.height - ways.height - Theme.gap; source: "builtin/logo" }
        Column {
            id: ways
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
            spacing: Theme.gap

            Button { objectName: "fastLogin"; width: ways.width; icon: "emoji/⚡"; text: Lang.t("LOGIN_AS_GUEST") }
            Button { objectName: "facebookLogin"; width: ways.width; icon: "emoji/🌐"; text: Lang.t("LOGIN_FACEBOOK") }
            Button { objectName: "createAccount"; width: ways.width; icon: "emoji/📝"; text: Lang.t("LOBBY_REGISTER") }
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

TopNotLoggedView {
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Field { objectName: "userName"; width: 270; icon: "emoji/👤"; placeholder: Lang.t("TABBED_USER_NAME") }
        Field { objectName: "password"; width: 270; icon: "emoji/🔑"; secret: true; placeholder: Lang.t("TABBED_PASSWORD") }
        Button { objectName: "login"; width: 180; kind: "primary"; text: Lang.t("TABBED_LOG_IN") }
        Button { objectName: "openLogin"; width: 180; text: Lang.t("TABBED_REGISTER") }
        Button { objectName: "socialLogin"; width: Theme.touch; text: "f"; size: 36 }
    }
}

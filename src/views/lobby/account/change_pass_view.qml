import QtQuick
import Portal.Ui
import Portal.Lobby

ChangePassView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 680
        height: 460
        title: Lang.t("PASSWORD_TITLE")

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            spacing: Theme.gap

            Field { objectName: "newPassOld"; width: parent.width; icon: "emoji/🔑"; secret: true; placeholder: Lang.t("PASSWORD_OLD") }
            Field { objectName: "newPassNew"; width: parent.width; icon: "emoji/🆕"; secret: true; placeholder: Lang.t("PASSWORD_NEW") }
            Field { objectName: "newPassRetype"; width: parent.width; icon: "emoji/🔁"; secret: true; placeholder: Lang.t("PASSWORD_RETYPE") }
            Button { objectName: "newPassSave"; width: parent.width; height: 76; kind: "primary"; size: 28; text: Lang.t("PASSWORD_SAVE") }
        }
    }
}

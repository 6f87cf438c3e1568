import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Lobby

LobbyRegisterView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 1040
        height: 560
        title: Lang.t("REGISTER_TITLE")

        Column {
            width: 340
            spacing: Theme.gap

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: "emoji/🎉" }
            Label {
                width: parent.width
                height: 130
                text: Lang.t("REGISTER_HINT")
                size: Theme.textSmall
                color: Theme.muted
                wrap: true
                fit: true
                align: Text.AlignHCenter
            }
            Button { objectName: "registerHotline"; width: parent.width; icon: "emoji/📞"; size: 22; text: Lang.t("LOBBY_HOTLINE") }
            Button { objectName: "registerFanpage"; width: parent.width; icon: "emoji/👥"; size: 22; text: Lang.t("LOBBY_FANPAGE") }
        }
        Rectangle { x: 366; width: 2; height: parent.height; color: Theme.row }
        Column {
            anchors.right: parent.right
            width: 580
            spacing: Theme.gap

            Field { objectName: "registerUserName"; width: parent.width; icon: "emoji/👤"; placeholder: Lang.t("REGISTER_USER_NAME") }
            Field { objectName: "registerPassword"; width: parent.width; icon: "emoji/🔑"; secret: true; placeholder: Lang.t("REGISTER_PASSWORD") }
            Field { objectName: "registerRePassword"; width: parent.width; icon: "emoji/🔁"; secret: true; placeholder: Lang.t("REGISTER_RE_PASSWORD") }
            CaptchaViewLayout { objectName: "registerCaptcha"; width: parent.width }
            Button { objectName: "register"; width: parent.width; height: 76; kind: "primary"; size: 28; text: Lang.t("REGISTER_SEND") }
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

LoginViewManager {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        height: 570
        title: Lang.t("TABBED_WELCOME")

        Button { objectName: "backToStart"; x: -14; y: -90; width: Theme.touch; radius: 32; text: "‹"; size: 40 }
        Item {
            anchors { fill: parent; bottomMargin: 30 }
            clip: true

            SubPanel {
                objectName: "loginStart"
                anchors.fill: parent
                visible: false

                Column {
                    objectName: "members"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14

                    Button { objectName: "showLoginForm"; width: 600; kind: "primary"; icon: "emoji/👤"; text: Lang.t("TABBED_LOG_IN") }
                    Button { objectName: "showRegisterForm"; width: 600; icon: "emoji/📝"; text: Lang.t("TABBED_REGISTER") }
                    Button { objectName: "deviceLogin"; width: 600; icon: "emoji/⚡"; text: Lang.t("TABBED_DEVICE_LOGIN") }
                    Button { objectName: "socialLogin"; width: 600; icon: "emoji/👍"; text: Lang.t("TABBED_SOCIAL_LOGIN") }
                    Column {
                        Label { width: 600; height: 36; text: Lang.t("TABBED_FORGOT"); size: Theme.textSmall; color: Theme.muted }
                        Row {
                            spacing: Theme.gap

                            Field { objectName: "recoveryName"; width: 340; placeholder: Lang.t("TABBED_USER_NAME") }
                            Button { objectName: "recoverBySms"; width: 248; icon: "emoji/📨"; text: Lang.t("TABBED_SEND_SMS") }
                        }
                    }
                }
            }
            LoginViewLayout { objectName: "loginForm"; embedded: true; visible: false }
            RegisterViewLayout { objectName: "registerForm"; anchors.centerIn: parent; visible: false }
        }
        Label {
            objectName: "version"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -10 }
            size: Theme.textSmall
            color: Theme.muted
            align: Text.AlignHCenter
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

OTPLoginView {
    anchors.fill: parent

    Dimmer {}
    OtpStepFrame {
        emoji: "emoji/🔐"
        hint: Lang.t("OTP_LOGIN_HINT")

        Field {
            objectName: "otpPassword"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: login.top; bottomMargin: 36 }
            width: 520
            secret: true
            icon: "emoji/🔑"
            placeholder: Lang.t("OTP_PASSWORD")
        }
        Button {
            id: login
            objectName: "otpLogin"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 300
            kind: "primary"
            text: Lang.t("OTP_CONTINUE")
        }
    }
}

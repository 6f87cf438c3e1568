import QtQuick
import Portal.Ui
import Portal.Lobby

OTPVerifySMSView {
    anchors.fill: parent

    Dimmer {}
    OtpStepFrame {
        emoji: "emoji/📩"
        hint: Lang.t("OTP_SMS_HINT")

        Label {
            objectName: "otpPhone"
            y: 150
            width: parent.width
            align: Text.AlignHCenter
        }
        Field {
            objectName: "otpSmsCode"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: verify.top; bottomMargin: 28 }
            width: 360
            digitsOnly: true
            maximumLength: 12
            align: TextInput.AlignHCenter
            placeholder: Lang.t("OTP_SMS_CODE")
        }
        Button {
            id: verify
            objectName: "otpVerifySms"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 300
            kind: "primary"
            text: Lang.t("OTP_CONFIRM")
        }
    }
}

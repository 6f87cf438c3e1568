import QtQuick
import Portal.Ui
import Portal.Lobby

OTPCreatePINView {
    anchors.fill: parent

    Dimmer {}
    OtpStepFrame {
        height: 580
        emoji: "emoji/🔢"
        hint: Lang.t("OTP_CREATE_PIN_HINT")

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: create.top; bottomMargin: 28 }
            spacing: Theme.gap

            Field {
                objectName: "otpNewPin"
                width: 360
                secret: true
                digitsOnly: true
                maximumLength: 6
                align: TextInput.AlignHCenter
                placeholder: Lang.t("OTP_PIN")
            }
            Field {
                objectName: "otpNewPinAgain"
                width: 360
                secret: true
                digitsOnly: true
                maximumLength: 6
                align: TextInput.AlignHCenter
                placeholder: Lang.t("OTP_PIN_AGAIN")
            }
        }
        Button {
            id: create
            objectName: "otpCreatePin"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 300
            kind: "primary"
            text: Lang.t("OTP_CREATE_PIN")
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

OTPVerifyPINView {
    anchors.fill: parent

    Dimmer {}
    PinCheckFrame { hint: Lang.t("OTP_PIN_HINT") }
}

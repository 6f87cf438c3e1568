import QtQuick
import Portal.Ui
import Portal.Lobby

OTPQuickVerifyPINView {
    anchors.fill: parent

    Dimmer {}
    PinCheckFrame { hint: Lang.t("OTP_QUICK_PIN_HINT") }
}

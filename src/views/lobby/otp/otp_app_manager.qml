import QtQuick
import Portal.Lobby

OTPAppManager {
    anchors.fill: parent

    OtpLoginViewLayout { objectName: "otpLoginStep"; visible: false }
    OtpVerifySmsViewLayout { objectName: "otpSmsStep"; visible: false }
    OtpCreatePinViewLayout { objectName: "otpCreatePinStep"; visible: false }
    OtpVerifyPinViewLayout { objectName: "otpPinStep"; visible: false }
    OtpQuickVerifyPinViewLayout { objectName: "otpQuickPinStep"; visible: false }
    OtpMainViewLayout { objectName: "otpCodeStep"; visible: false }
}

// The one-time code: where it goes, which kind, and the field and button of that kind.
import QtQuick
import Portal.Ui
import Portal.Cash

CodePanel {
    id: root

    implicitWidth: 440
    implicitHeight: 180

    Label { objectName: "otpPhone"; width: parent.width; height: 36; size: Theme.textSmall; color: Theme.muted; fit: true }
    Button {
        objectName: "otpType"
        y: 44
        width: parent.width
        icon: "emoji/🔐"
        size: 22
        captionName: "otpTypeLabel"
    }
    Row {
        objectName: "otpSmsPanel"
        y: 116
        spacing: 8

        Field { objectName: "smsCode"; width: root.width - 188; icon: "emoji/💬"; digitsOnly: true; placeholder: Lang.t("SHOP_SMS_CODE") }
        Button { objectName: "getSmsCode"; width: 180; size: 20 }
    }
    Row {
        objectName: "otpAppPanel"
        y: 116
        spacing: 8

        Field { objectName: "appCode"; width: root.width - 260; icon: "emoji/🔑"; digitsOnly: true; placeholder: Lang.t("SHOP_APP_CODE") }
        Button { objectName: "getAppCode"; width: 180; size: 20; captionName: "getAppCodeText" }
        Button { objectName: "downloadOtp"; width: Theme.touch; icon: "emoji/📲" }
    }
    UIPopUp {
        objectName: "otpChooser"
        anchors.fill: parent
        visible: false
        tweenType: UIPopUp.None

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.violetDark; border { width: 2; color: Theme.gold } Blocker {} }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            Button { objectName: "otpBySms"; width: parent.width; icon: "emoji/💬"; size: 22; text: Lang.t("SAFE_RECEIVED_OTP_SMS") }
            Button { objectName: "otpByApp"; width: parent.width; icon: "emoji/🔑"; size: 22; text: Lang.t("SAFE_RECEIVED_OTP_APP_OTP") }
        }
    }
}

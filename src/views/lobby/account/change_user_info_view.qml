// Two tabs, the password and the phone, and the way to the authenticator when there is one.
import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Lobby

ChangeUserInfoView {
    id: root

    implicitWidth: 860
    implicitHeight: 500

    Row {
        spacing: Theme.gap

        Tab { objectName: "securityPasswordTab"; width: 260; icon: "emoji/🔑"; text: Lang.t("SECURITY_PASSWORD") }
        Tab { objectName: "securityPhoneTab"; width: 260; icon: "emoji/📱"; text: Lang.t("SECURITY_PHONE") }
    }
    Button {
        objectName: "securityOtp"
        anchors.right: parent.right
        width: 300
        icon: "emoji/🔐"
        size: 22
        text: Lang.t("SECURITY_AUTHENTICATOR")
    }
    Column {
        objectName: "securityPassword"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.touch + 2 * Theme.margin
        width: 600
        spacing: Theme.gap

        Field { objectName: "securityOldPassword"; width: parent.width; icon: "emoji/🔑"; secret: true; placeholder: Lang.t("PASSWORD_OLD") }
        Field { objectName: "securityNewPassword"; width: parent.width; icon: "emoji/🆕"; secret: true; placeholder: Lang.t("PASSWORD_NEW") }
        Field { objectName: "securityRetypePassword"; width: parent.width; icon: "emoji/🔁"; secret: true; placeholder: Lang.t("PASSWORD_RETYPE") }
        Button { objectName: "securitySavePassword"; width: parent.width; height: 76; kind: "primary"; size: 28; text: Lang.t("PASSWORD_SAVE") }
    }
    Column {
        objectName: "securityPhone"
        y: Theme.touch + Theme.gap
        width: parent.width
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 36

            Label {
                anchors.fill: parent
                visible: !help.visible
                text: Lang.t("SECURITY_PHONE_NONE")
                size: Theme.textSmall
                color: Theme.muted
                align: Text.AlignHCenter
            }
            Item {
                id: help
                objectName: "securityPhoneHelp"
                anchors.fill: parent

                Label { objectName: "securityPhoneHelpText"; anchors.fill: parent; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter }
            }
        }
        Row {
            spacing: Theme.gap

            CountryPickerLayout { objectName: "securityCountry"; width: 360; prompt: Lang.t("SECURITY_COUNTRY"); noMatch: Lang.t("SECURITY_COUNTRY") }
            Field { objectName: "securityPhoneNumber"; width: root.width - 360 - Theme.gap; icon: "emoji/📱"; placeholder: Lang.t("LOGIN_PHONE") }
        }
        Row {
            spacing: Theme.gap

            Field { objectName: "securityCode"; width: root.width - 300 - Theme.gap; icon: "emoji/💬"; digitsOnly: true; placeholder: Lang.t("SECURITY_CODE") }
            Button { objectName: "securityGetCode"; width: 300; icon: "emoji/📨"; size: 22; text: Lang.t("SECURITY_GET_CODE") }
        }
        CaptchaViewLayout { objectName: "securityCaptcha"; width: parent.width }
        Button { objectName: "securitySavePhone"; anchors.horizontalCenter: parent.horizontalCenter; width: 420; kind: "primary"; text: Lang.t("SECURITY_SAVE_PHONE") }
    }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

OTPMainView {
    anchors.fill: parent

    Dimmer {}
    OtpStepFrame {
        emoji: "emoji/🛡️"
        hint: Lang.t("OTP_CODE_HINT")

        Rectangle {
            id: plate
            anchors.horizontalCenter: parent.horizontalCenter
            y: 152
            width: 420
            height: 96
            radius: Theme.radius
            color: Theme.night
            border { width: 2; color: Theme.goldLine }

            Label {
                objectName: "otpCode"
                anchors.fill: parent
                size: Theme.textHuge + 8
                bold: true
                color: Theme.gold
                align: Text.AlignHCenter
            }
        }
        ProgressBar {
            objectName: "otpTimer"
            anchors { horizontalCenter: parent.horizontalCenter; top: plate.bottom; topMargin: 20 }
            width: 420
            color: Theme.gold
        }
        Label {
            objectName: "otpTimeRemaining"
            anchors { horizontalCenter: parent.horizontalCenter; top: plate.bottom; topMargin: 44 }
            width: 420
            size: Theme.textSmall
            color: Theme.muted
            align: Text.AlignHCenter
        }
        Button {
            objectName: "otpCopy"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 300
            kind: "primary"
            icon: "emoji/📋"
            text: Lang.t("OTP_COPY")
        }
    }
}

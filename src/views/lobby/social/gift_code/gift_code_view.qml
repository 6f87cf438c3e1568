import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Social

GiftCodeView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 760
        height: 450
        title: Lang.t("GIFTCODE_TITLE")

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 600
            spacing: Theme.margin

            Label { width: parent.width; wrap: true; color: Theme.muted; align: Text.AlignHCenter; text: Lang.t("GIFTCODE_HINT") }
            Field { objectName: "code"; width: parent.width; maximumLength: 32; icon: "emoji/🎁"; placeholder: Lang.t("GIFTCODE_CODE") }
            CaptchaViewLayout { objectName: "giftCodeCaptcha"; width: parent.width }
            Button {
                objectName: "sendGiftCode"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                kind: "primary"
                text: Lang.t("GIFTCODE_SEND")
            }
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Social

MailPopup {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 1180
        height: 680
        title: Lang.t("MAIL_TITLE")

        MailViewLayout {}
    }
}

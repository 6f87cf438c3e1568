import QtQuick
import Portal.Ui
import Portal.Social

MailView {
    id: root

    objectName: "mailbox"
    anchors.fill: parent

    Column {
        id: tabs
        width: 250
        spacing: 8

        Tab { objectName: "mailSystem"; width: parent.width; icon: "emoji/📢"; text: Lang.t("MAIL_SYSTEM") }
        Tab { objectName: "mailPersonal"; width: parent.width; icon: "emoji/✉️" }
        Tab { objectName: "mailEvents"; width: parent.width; icon: "emoji/🎉"; text: Lang.t("MAIL_EVENTS") }
        Tab { objectName: "mailOffers"; width: parent.width; icon: "emoji/🎁"; text: Lang.t("MAIL_OFFERS") }
        Tab { objectName: "mailOfferProgress"; width: parent.width; icon: "emoji/📈"; text: Lang.t("MAIL_OFFER_PROGRESS") }
        Tab { objectName: "mailLevel"; width: parent.width; icon: "emoji/🏅"; text: Lang.t("MAIL_LEVEL") }
    }
    Item {
        id: area
        x: tabs.width + Theme.margin
        width: root.width - x
        height: root.height

        Item {
            objectName: "mailList"
            anchors.fill: parent

            ListBox {
                objectName: "mails"
                anchors.fill: parent
                emptyText: Lang.t("MAIL_EMPTY")
                emptyIcon: "emoji/📭"
            }
            ListBox {
                objectName: "levelMails"
                anchors.fill: parent
                emptyText: Lang.t("MAIL_EMPTY")
                emptyIcon: "emoji/📭"
            }
            Item {
                anchors.fill: parent

                ScrollArea {
                    id: progress
                    anchors.fill: parent

                    Label { objectName: "offerProgress"; width: progress.width - 16; wrap: true }
                }
                ListStatusLayout { objectName: "offerProgressStatus"; emptyText: Lang.t("MAIL_EMPTY"); emptyIcon: "emoji/📭" }
            }
        }
        MailDetailViewLayout { objectName: "mailDetail"; anchors.fill: parent; visible: false }
    }
}

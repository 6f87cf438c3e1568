import QtQuick
import Portal.Ui
import Portal.Social

PopUpKhuyenMaiOffer {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 720
        height: 460
        title: Lang.t("FIRST_OFFER_TITLE")

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; source: "emoji/🎁" }
        Label {
            y: 120
            width: parent.width
            wrap: true
            align: Text.AlignHCenter
            text: Lang.t("FIRST_OFFER_TEXT")
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.margin

            Button { objectName: "seeOffers"; width: 280; text: Lang.t("FIRST_OFFER_SEE") }
            Button { objectName: "topUpNow"; width: 280; kind: "primary"; text: Lang.t("FIRST_OFFER_TOP_UP") }
        }
    }
}

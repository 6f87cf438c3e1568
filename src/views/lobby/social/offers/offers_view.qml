import QtQuick
import Portal.Ui
import Portal.Social

OffersView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 1100
        height: 680
        title: Lang.t("OFFERS_TITLE")

        TabButtonManager {
            objectName: "offerTabs"
            anchors.fill: parent

            Row {
                id: tabs
                objectName: "selectables"
                spacing: Theme.gap

                Tab { objectName: "tabGifts"; width: 300; icon: "emoji/🎁"; text: Lang.t("OFFERS_QUESTS") }
                Tab { objectName: "tabSpecialOffers"; width: 300; icon: "emoji/💎"; text: Lang.t("OFFERS_SPECIAL") }
            }
            Item {
                objectName: "contents"
                anchors { fill: parent; topMargin: tabs.height + Theme.gap }

                OfferNapViewLayout {}
                OfferKhuyenMaiViewLayout {}
            }
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Social

OfferNapView {
    anchors.fill: parent

    ListBox {
        objectName: "offerRows"
        anchors.fill: parent
        childPoolName: "QuestItemView"
        emptyText: Lang.t("OFFERS_EMPTY")
        emptyIcon: "emoji/🎁"
    }
}

import QtQuick
import Portal.Ui
import Portal.Social

OfferKhuyenMaiView {
    anchors.fill: parent

    ListBox { objectName: "offerRows"; anchors.fill: parent; emptyText: Lang.t("OFFERS_EMPTY"); emptyIcon: "emoji/🎁" }
}

import QtQuick
import Portal.Ui
import Portal.Social

PopUpGift {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 640
        height: 420
        title: Lang.t("GIFT_TITLE")

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: "emoji/🎁" }
        Label {
            objectName: "giftMessage"
            y: 104
            width: parent.width
            wrap: true
            align: Text.AlignHCenter
        }
        MoneyPill { objectName: "giftAmount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
    }
}

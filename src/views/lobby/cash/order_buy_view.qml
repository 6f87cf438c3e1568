// The amount that the player wants from an agent, a phone to be called back on, and a note.
import QtQuick
import Portal.Ui
import Portal.Cash

OrderBuyView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 760
        height: 560
        title: Lang.t("ORDER_TITLE")

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 600
            spacing: Theme.gap

            Label { objectName: "orderAgent"; width: parent.width; height: 40; color: Theme.gold; fit: true; align: Text.AlignHCenter }
            Field { objectName: "orderAmount"; width: parent.width; icon: "emoji/💰"; digitsOnly: true; placeholder: Lang.t("ORDER_AMOUNT") }
            Field { objectName: "orderPhone"; width: parent.width; icon: "emoji/📱"; digitsOnly: true; placeholder: Lang.t("ORDER_PHONE") }
            Field { objectName: "orderNote"; width: parent.width; icon: "emoji/📝"; placeholder: Lang.t("TRANSFER_NOTE") }
            Button { objectName: "orderBuy"; width: parent.width; kind: "primary"; icon: "emoji/🧾"; text: Lang.t("ORDER_SEND") }
        }
    }
}

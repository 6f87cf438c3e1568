// The card exchange in a frame.
import QtQuick
import Portal.Ui
import Portal.Cash

CardExchangePage {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 1240
        height: 700
        title: Lang.t("EXCHANGE_CARDS_TITLE")

        ExchangeContentViewLayout {}
    }
}

// The quick top-up at a table: the balances, the offers and a card form.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

QuickCashIn {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 1180
        height: 660
        title: Lang.t("QUICK_TITLE")

        Row {
            spacing: Theme.gap

            MoneyPill { objectName: "walletMoney"; width: 240; height: Theme.touch }
            MoneyPill { objectName: "walletMoneyK"; width: 240; height: Theme.touch; moneyType: 1 }
        }
        Column {
            y: Theme.touch + Theme.gap
            width: 540
            spacing: 8

            Repeater {
                model: 6

                UIButton {
                    id: row
                    required property int index

                    objectName: "offer" + index
                    width: 540
                    height: 64
                    visible: false

                    RowPlate { lit: row.pressed }
                    // The name takes the room that a price and an amount in the millions leave.
                    Label { objectName: "offerName" + row.index; x: 16; width: 214; height: parent.height; bold: true; fit: true }
                    Label { objectName: "offerPrice" + row.index; x: 238; width: 148; height: parent.height; color: Theme.muted }
                    Label { objectName: "offerAmount" + row.index; x: 390; width: 130; height: parent.height; bold: true; color: Theme.gold; align: Text.AlignRight }
                }
            }
        }
        Column {
            x: 570
            y: Theme.touch + Theme.gap
            width: parent.width - x
            spacing: 8

            Grid {
                columns: 3
                spacing: 8

                Repeater {
                    model: ["Viettel", "Mobifone", "Vinaphone", "Gate", "VCoin"]

                    Tab {
                        required property int index
                        required property string modelData

                        objectName: "carrier" + index
                        width: 178
                        size: 22
                        text: modelData
                    }
                }
            }
            Label { objectName: "quickCarrier"; width: parent.width; height: 36; color: Theme.muted }
            Field { objectName: "cardCode"; width: parent.width; icon: "emoji/🔢"; placeholder: Lang.t("SHOP_CARD_CODE") }
            Field { objectName: "cardSerial"; width: parent.width; icon: "emoji/🏷️"; placeholder: Lang.t("SHOP_CARD_SERIAL") }
            Button { objectName: "cardTopUp"; width: parent.width; kind: "primary"; icon: "emoji/💳"; text: Lang.t("SHOP_CARD_SEND") }
        }
    }
}

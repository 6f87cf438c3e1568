// Cash-out to an e-wallet account.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

AsiaWeiluyAndWingCashOutView {
    implicitWidth: 920
    implicitHeight: 500

    Column {
        width: 440
        spacing: Theme.gap

        Label { objectName: "cardFaceValue"; width: parent.width; height: 40; bold: true; color: Theme.gold; size: 26 }
        Row {
            spacing: 8

            Repeater {
                model: 4

                Button {
                    required property int index

                    objectName: "faceValue" + index
                    width: 104
                    size: 20
                    visible: false
                }
            }
        }
        Field { objectName: "walletHolder"; width: parent.width; icon: "emoji/👤"; placeholder: Lang.t("BANK_HOLDER") }
        Field { objectName: "walletPhone"; width: parent.width; icon: "emoji/📱"; digitsOnly: true; placeholder: Lang.t("WALLET_PHONE") }
        Field { objectName: "walletAccount"; width: parent.width; icon: "emoji/🔢"; placeholder: Lang.t("WALLET_ACCOUNT") }
        Button { objectName: "walletCashOut"; width: parent.width; kind: "primary"; icon: "emoji/👛"; text: Lang.t("WALLET_CASH_OUT") }
    }
    RateTable { x: 470; width: parent.width - x; priceTitle: Lang.t("WALLET_VALUE"); goldTitle: Lang.t("SHOP_YOU_PAY") }
}

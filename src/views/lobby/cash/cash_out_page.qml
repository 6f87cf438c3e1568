// The cash-out page.
import QtQuick
import Portal.Ui
import Portal.Cash

CashOutPage {
    anchors.fill: parent
    visible: false
    tabNames: ["CashOutCard", "WalletOut", "Metfone", "Transfer", "CashOutHistory"]

    Dimmer {}
    PopupFrame {
        width: 1240
        height: 700
        title: Lang.t("SHOP_CASH_OUT_TITLE")

        Column {
            width: 250
            spacing: 6

            Tab { objectName: "tabCashOutCard"; width: parent.width; icon: "emoji/🃏"; text: Lang.t("SHOP_TAB_CASH_OUT_CARD") }
            Tab { objectName: "tabWalletOut"; width: parent.width; icon: "emoji/👛"; text: Lang.t("SHOP_TAB_WALLET") }
            Tab { objectName: "tabMetfone"; width: parent.width; icon: "emoji/📶"; text: Lang.t("SHOP_TAB_METFONE") }
            Tab { objectName: "tabTransfer"; width: parent.width; icon: "emoji/📨"; text: Lang.t("SHOP_TAB_TRANSFER") }
            Tab { objectName: "tabCashOutHistory"; width: parent.width; icon: "emoji/🧾"; text: Lang.t("SHOP_TAB_CASH_OUT_HISTORY") }
        }
        Column {
            anchors.bottom: parent.bottom
            width: 250
            spacing: 6

            Button { objectName: "cashOutBank"; width: parent.width; icon: "emoji/🏦"; size: 22; text: Lang.t("SHOP_TAB_BANK") }
            Button { objectName: "back"; width: parent.width; icon: "emoji/⬅️"; text: Lang.t("SHOP_BACK") }
        }
        Rectangle { x: 266; width: 2; height: parent.height; color: Theme.row }
        Item {
            anchors { fill: parent; leftMargin: 284 }

            WalletBalancesLayout {}
            Item {
                anchors { fill: parent; topMargin: Theme.touch + Theme.gap }

                CashOutCardViewLayout { objectName: "pageCashOutCard"; anchors.fill: parent }
                AsiaWeiluyAndWingCashOutViewLayout { objectName: "pageWalletOut"; anchors.fill: parent }
                MetFoneCashOutViewLayout { objectName: "pageMetfone"; anchors.fill: parent }
                TransferGoldViewLayout { objectName: "pageTransfer"; anchors.fill: parent }
                CashOutHistoryViewLayout { objectName: "pageCashOutHistory"; anchors.fill: parent }
            }
        }
    }
}

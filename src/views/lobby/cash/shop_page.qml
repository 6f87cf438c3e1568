// The shop: the balances, a tab for each way to top up, and the ways to cash out, to agents and to the web shop.
import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Cash

ShopPage {
    id: root

    anchors.fill: parent
    visible: false
    tabNames: ["Card", "Sms", "Store", "Wallet", "Deposit", "Agents", "Vip", "History"]

    Dimmer {}
    PopupFrame {
        width: 1240
        height: 700
        title: Lang.t("SHOP_TITLE")

        Column {
            id: tabs
            width: 250
            spacing: 6

            Tab { objectName: "tabCard"; width: parent.width; icon: "emoji/🃏"; text: Lang.t("SHOP_TAB_CARD") }
            Tab { objectName: "tabSms"; width: parent.width; icon: "emoji/💬"; text: Lang.t("SHOP_TAB_SMS") }
            Tab { objectName: "tabStore"; width: parent.width; icon: "emoji/🛒"; text: Lang.t("SHOP_TAB_STORE") }
            Tab { objectName: "tabWallet"; width: parent.width; icon: "emoji/👛"; text: Lang.t("SHOP_TAB_WALLET") }
            Tab { objectName: "tabDeposit"; width: parent.width; icon: "emoji/📲"; text: Lang.t("SHOP_TAB_DEPOSIT") }
            Tab { objectName: "tabAgents"; width: parent.width; icon: "emoji/🤝"; text: Lang.t("SHOP_AGENTS") }
            Tab { objectName: "tabVip"; width: parent.width; icon: "emoji/👑"; text: Lang.t("SHOP_TAB_VIP") }
            Tab { objectName: "tabHistory"; width: parent.width; icon: "emoji/🧾"; text: Lang.t("SHOP_TAB_HISTORY") }
        }
        Rectangle { x: 266; width: 2; height: parent.height; color: Theme.row }
        Item {
            id: right
            anchors { fill: parent; leftMargin: 284 }

            // On the title bar's left: beside the four buttons below, a balance in the millions shrank unreadably.
            WalletBalancesLayout { x: -right.x; y: 8 - right.parent.y }
            Row {
                anchors.right: parent.right
                spacing: Theme.gap

                // Captions alone: beside the balances there is no room for icons too.
                Button {
                    objectName: "shopTopUp"
                    size: 20
                    text: Lang.t("SHOP_TOP_UP")

                    Item {
                        objectName: "shopDiscount"
                        anchors { right: parent.right; top: parent.top; topMargin: -14; rightMargin: -6 }
                        width: discount.width
                        height: discount.height
                        visible: false

                        Badge { id: discount; objectName: "shopDiscountValue"; fill: Theme.success }
                    }
                }
                Button { objectName: "shopAgents"; size: 20; text: Lang.t("SHOP_AGENTS") }
                Button { objectName: "shopCashOut"; size: 20; text: Lang.t("SHOP_CASH_OUT") }
                Button { objectName: "shopWeb"; size: 20; text: Lang.t("SHOP_WEB") }
            }
            Item {
                anchors { fill: parent; topMargin: Theme.touch + Theme.gap }

                Item {
                    objectName: "pageCard"
                    anchors.fill: parent

                    CashInCardViewLayout { objectName: "cardForm"; anchors.fill: parent }
                }
                CashInSmsView { objectName: "pageSms"; anchors.fill: parent }
                CashInIapViewLayout { objectName: "pageStore"; anchors.fill: parent }
                AsiaWeiluyChargingViewLayout { objectName: "pageWallet"; anchors.fill: parent }
                BalanceDepositCashinViewLayout { objectName: "pageDeposit"; anchors.fill: parent }
                DlViewLayout { objectName: "pageAgents"; anchors.fill: parent }
                VipGroupView {
                    objectName: "pageVip"
                    anchors.fill: parent

                    ListBox { objectName: "vipLevels"; anchors.fill: parent; loadsOnShow: true }
                }
                CashInHistoryView {
                    objectName: "pageHistory"
                    anchors.fill: parent

                    DataTableLayout { objectName: "cashInHistory"; anchors.fill: parent; emptyText: Lang.t("SHOP_NO_TOP_UP") }
                }
            }
        }
    }
    UIPopUp {
        objectName: "cashInHelp"
        anchors.fill: parent
        visible: false

        Dimmer {}
        PopupFrame {
            width: 800
            height: 470
            title: Lang.t("SHOP_HELP_TITLE")

            Label { width: parent.width; height: 240; wrap: true; size: 22; text: Lang.t("SHOP_HELP") }
            CheckBox { objectName: "cashInHelpDontShow"; anchors.bottom: parent.bottom; width: parent.width; text: Lang.t("SHOP_HELP_DONT_SHOW") }
        }
    }
}

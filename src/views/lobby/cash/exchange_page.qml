// The exchange of Gem for Gom: by choice, or from the list of packages.
import QtQuick
import Portal.Ui
import Portal.Cash

ExchangePage {
    anchors.fill: parent
    visible: false
    tabNames: ["Exchange", "ExchangeList"]

    Dimmer {}
    PopupFrame {
        width: 1240
        height: 700
        title: Lang.t("EXCHANGE_TITLE")

        Column {
            width: 250
            spacing: 6

            Tab { objectName: "tabExchange"; width: parent.width; icon: "emoji/🔁"; text: Lang.t("EXCHANGE_CHOOSE") }
            Tab { objectName: "tabExchangeList"; width: parent.width; icon: "emoji/📋"; text: Lang.t("EXCHANGE_LIST") }
        }
        Rectangle { x: 266; width: 2; height: parent.height; color: Theme.row }
        Item {
            anchors { fill: parent; leftMargin: 284 }

            WalletBalancesLayout {}
            Item {
                anchors { fill: parent; topMargin: Theme.touch + Theme.margin }

                BuySilverView {
                    objectName: "pageExchange"
                    anchors.fill: parent

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 600
                        spacing: Theme.gap

                        Label { objectName: "exchangeBalance"; width: parent.width; height: 44; align: Text.AlignHCenter }
                        Item {
                            width: parent.width
                            height: Theme.touch
                            z: 5

                            Button { objectName: "exchangeChoice"; width: parent.width; icon: "emoji/💎"; size: 22 }
                            DropDownListLayout { objectName: "exchangePackages"; y: Theme.touch + 4; width: parent.width }
                        }
                        Label { objectName: "exchangeReceived"; width: parent.width; height: 44; align: Text.AlignHCenter }
                        Button { objectName: "exchange"; width: parent.width; kind: "primary"; icon: "emoji/🔁"; text: Lang.t("EXCHANGE_SEND") }
                    }
                }
                CashInExchangeView {
                    objectName: "pageExchangeList"
                    anchors.fill: parent

                    ListBox { objectName: "exchangeList"; anchors.fill: parent; loadsOnShow: true }
                }
            }
        }
    }
}

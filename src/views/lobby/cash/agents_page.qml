// The agents, and the order by bank transfer.
import QtQuick
import Portal.Ui
import Portal.Cash

AgentsPage {
    anchors.fill: parent
    visible: false
    tabNames: ["AgentList", "BankOrder"]

    Dimmer {}
    PopupFrame {
        width: 1240
        height: 700
        title: Lang.t("AGENT_TITLE")

        Column {
            width: 250
            spacing: 6

            Tab { objectName: "tabAgentList"; width: parent.width; icon: "emoji/🤝"; text: Lang.t("SHOP_AGENTS") }
            Tab { objectName: "tabBankOrder"; width: parent.width; icon: "emoji/🏦"; text: Lang.t("AGENT_BANK_ORDER") }
        }
        Button { objectName: "back"; anchors.bottom: parent.bottom; width: 250; icon: "emoji/⬅️"; text: Lang.t("SHOP_BACK") }
        Rectangle { x: 266; width: 2; height: parent.height; color: Theme.row }
        Item {
            anchors { fill: parent; leftMargin: 284 }

            DlViewLayout { objectName: "pageAgentList"; anchors.fill: parent }
            OrderBuyBankViewLayout { objectName: "pageBankOrder"; anchors.fill: parent }
        }
    }
}

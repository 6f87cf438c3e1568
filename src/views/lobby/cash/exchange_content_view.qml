// The card exchange: the cards, the cards received, and one card's details.
import QtQuick
import Portal.Ui
import Portal.Cash

ExchangeContentView {
    id: root

    anchors.fill: parent

    Row {
        spacing: Theme.gap

        Tab { objectName: "exchangeTab0"; width: 260; icon: "emoji/🎴"; text: Lang.t("EXCHANGE_CARDS") }
        Tab { objectName: "exchangeTab1"; width: 260; icon: "emoji/🧾"; text: Lang.t("SHOP_TAB_CASH_OUT_HISTORY") }
    }
    Item {
        anchors { fill: parent; topMargin: Theme.touch + Theme.gap }

        Item {
            objectName: "exchangePage0"
            anchors.fill: parent

            ListBox { objectName: "exchangeCards"; anchors.fill: parent; columns: 0 }
            Rectangle {
                objectName: "exchangeWait"
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.dim
                visible: false

                Blocker {}
                Label { objectName: "exchangeWaitText"; anchors.fill: parent; size: Theme.textTitle; color: Theme.gold; align: Text.AlignHCenter }
            }
        }
        CashOutHistoryViewLayout { objectName: "exchangePage1"; anchors.fill: parent }
        Item {
            objectName: "exchangePage2"
            anchors.fill: parent

            Spinner { objectName: "exchangeLoading"; anchors.centerIn: parent }
            Row {
                objectName: "exchangeDetail"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.margin

                Column {
                    width: 420
                    spacing: Theme.gap
                    z: 5

                    Label { objectName: "exchangeFaceValue"; width: parent.width; height: 48; size: Theme.textTitle; bold: true; color: Theme.gold }
                    Row {
                        spacing: 8

                        Label { width: 140; height: 40; color: Theme.muted; text: Lang.t("EXCHANGE_COST") }
                        Label { objectName: "exchangeCost"; width: 272; height: 40; bold: true }
                    }
                    Item {
                        width: parent.width
                        height: Theme.touch
                        z: 5

                        Button { objectName: "exchangeKind"; width: parent.width; icon: "emoji/📶"; size: 22 }
                        DropDownListLayout { objectName: "exchangeKinds"; y: Theme.touch + 4; width: parent.width }
                    }
                    Button { objectName: "exchangeCard"; width: parent.width; kind: "primary"; icon: "emoji/🎴"; text: Lang.t("EXCHANGE_CARD") }
                }
                CodePanelLayout { objectName: "codePanel"; width: 460 }
            }
        }
    }
}

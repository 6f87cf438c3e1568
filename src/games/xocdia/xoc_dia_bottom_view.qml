import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Xocdia

XocDiaBottomView {
    id: bar

    component Figure: Column {
        property alias title: heading.text
        property alias name: amount.objectName

        width: 150
        Label { id: heading; width: parent.width; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter }
        Label { id: amount; width: parent.width; size: Theme.textSmall; bold: true; color: Theme.gold; align: Text.AlignHCenter; text: "0" }
    }

    height: 96

    Rectangle {
        anchors.fill: parent
        color: "#cc0d0a1f"
        Rectangle { width: parent.width; height: 2; color: Theme.goldLine }
    }
    Item {
        objectName: "playerPanel"
        anchors.fill: parent

        Item {
            objectName: "ownMoneyBlock"
            x: Theme.gap
            y: 8
            width: 250
            height: 80

            MoneyPill { objectName: "ownMoney"; width: 250; height: 48 }
            Label {
                x: 10
                y: 52
                width: 230
                size: Theme.textSmall
                color: Theme.muted
                text: Lang.t("XOCDIA_OWN_STAKE")
            }
            Label { objectName: "ownStake"; x: 130; y: 52; width: 116; size: Theme.textSmall; bold: true; color: Theme.ice; align: Text.AlignRight }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 8

            Button { objectName: "cancelBets"; width: 144; size: Theme.textSmall; text: Lang.t("XOCDIA_CANCEL_BETS") }
            Button { objectName: "reBet"; width: 140; size: Theme.textSmall; text: Lang.t("XOCDIA_REBET") }
            Button { objectName: "doubleBets"; width: 124; size: Theme.textSmall; kind: "primary"; text: "×2" }
        }
    }
    Item {
        id: dealerPanel
        objectName: "dealerPanel"
        // Sized by the bar, not by its parent: it is lifted above the table's dimming layer while the dealer sells.
        width: bar.width
        height: bar.height

        MoneyPill { objectName: "dealerMoney"; x: Theme.gap; y: 8; width: 250; height: 48 }
        Label { x: Theme.gap + 10; y: 60; width: 230; size: Theme.textSmall; color: Theme.goldLight; text: Lang.t("XOCDIA_YOU_DEAL") }
        Row {
            x: 272
            y: 10
            Figure { title: Lang.t("XOCDIA_EVEN"); name: "evenTotal" }
            Figure { title: Lang.t("XOCDIA_ODD"); name: "oddTotal" }
            Figure { title: Lang.t("XOCDIA_TOTAL"); name: "sumTotal" }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 8

            Button { objectName: "sellEven"; width: 150; size: Theme.textSmall; text: Lang.t("XOCDIA_SELL_EVEN") }
            Button { objectName: "sellOdd"; width: 150; size: Theme.textSmall; text: Lang.t("XOCDIA_SELL_ODD") }
            Button { objectName: "balanceDoors"; width: 150; size: Theme.textSmall; kind: "primary"; text: Lang.t("XOCDIA_BALANCE") }
        }
    }
    ChipRowLayout {
        objectName: "chips"
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -40; verticalCenter: parent.verticalCenter }
        visible: !dealerPanel.visible
    }
}

// One exchange package.
import QtQuick
import Portal.Ui
import Portal.Cash

CashInExchangeItemView {
    height: 80

    RowPlate { lit: parent.pressed }
    MoneyPill { objectName: "packageMoney"; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 260; height: 52 }
    Label { x: 300; width: 60; height: parent.height; text: "→"; size: Theme.textTitle; align: Text.AlignHCenter }
    MoneyPill { objectName: "packageValue"; x: 380; anchors.verticalCenter: parent.verticalCenter; width: 260; height: 52; moneyType: 1 }
}

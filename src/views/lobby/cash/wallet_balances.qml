// The two balances of a wallet page.
import QtQuick
import Portal.Ui
import Portal.Cash

WalletBalances {
    implicitWidth: 372
    implicitHeight: Theme.touch

    Row {
        spacing: Theme.gap

        MoneyPill { objectName: "walletMoney"; width: 180; height: Theme.touch }
        MoneyPill { objectName: "walletMoneyK"; width: 180; height: Theme.touch; moneyType: 1 }
    }
}

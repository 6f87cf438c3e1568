// The two balances of a wallet page.
import QtQuick
import Portal.Ui
import Portal.Cash

WalletBalances {
    implicitWidth: 492
    implicitHeight: Theme.touch

    Row {
        spacing: Theme.gap

        MoneyPill { objectName: "walletMoney"; width: 240; height: Theme.touch }
        MoneyPill { objectName: "walletMoneyK"; width: 240; height: Theme.touch; moneyType: 1 }
    }
}

// The two balances of a wallet page, side by side in its width.
import QtQuick
import Portal.Ui
import Portal.Cash

WalletBalances {
    id: root

    // Room for a balance in the millions at full size beside its coin.
    implicitWidth: 2 * 240 + Theme.gap
    implicitHeight: Theme.touch

    Row {
        spacing: Theme.gap

        MoneyPill { objectName: "walletMoney"; width: (root.width - Theme.gap) / 2; height: Theme.touch }
        MoneyPill { objectName: "walletMoneyK"; width: (root.width - Theme.gap) / 2; height: Theme.touch; moneyType: 1 }
    }
}

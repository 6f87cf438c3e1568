// An e-wallet's packages, each paid on the wallet's own page.
import QtQuick
import Portal.Ui
import Portal.Cash

AsiaWeiluyChargingView {
    implicitWidth: 920
    implicitHeight: 500

    Label { width: parent.width; height: 40; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter; text: Lang.t("WALLET_HELP") }
    CashInPackagesLayout { objectName: "walletPackages"; y: 52; width: parent.width }
}

// A deposit from a mobile-money balance: a package, the account's phone, the code that it receives.
import QtQuick
import Portal.Ui
import Portal.Cash

BalanceDepositCashinView {
    implicitWidth: 920
    implicitHeight: 500

    component Sums: Column {
        property int at: 0

        width: 600
        spacing: 4

        Label { objectName: "depositAmount" + parent.at; width: parent.width; height: 40; bold: true; align: Text.AlignHCenter }
        Label { objectName: "depositGold" + parent.at; width: parent.width; height: 40; color: Theme.gold; align: Text.AlignHCenter }
    }

    Item {
        objectName: "depositStepPackage"
        anchors.fill: parent

        Label { width: parent.width; height: 40; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter; text: Lang.t("DEPOSIT_HELP") }
        CashInPackagesLayout { objectName: "depositPackages"; y: 52; width: parent.width }
    }
    Column {
        objectName: "depositStepPhone"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        visible: false

        Sums { at: 0 }
        Field { objectName: "depositPhone"; width: 600; icon: "emoji/📱"; digitsOnly: true; placeholder: Lang.t("DEPOSIT_PHONE") }
        Button { objectName: "depositContinue"; width: 600; kind: "primary"; text: Lang.t("DEPOSIT_CONTINUE") }
    }
    Column {
        objectName: "depositStepCode"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        visible: false

        Sums { at: 1 }
        Label { objectName: "depositCodeSentTo"; width: 600; height: 40; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter }
        Field { objectName: "depositCode"; width: 600; icon: "emoji/💬"; digitsOnly: true; placeholder: Lang.t("SHOP_SMS_CODE") }
        Button { objectName: "depositConfirm"; width: 600; kind: "primary"; text: Lang.t("DEPOSIT_CONFIRM") }
    }
}

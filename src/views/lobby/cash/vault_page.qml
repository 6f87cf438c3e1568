// The vault: deposit, withdrawal and history.
import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Cash

VaultPage {
    anchors.fill: parent
    visible: false
    tabNames: ["VaultIn", "VaultOut", "VaultHistory"]

    component Amount: Field { objectName: "vaultAmount"; width: 560; icon: "emoji/💰"; digitsOnly: true; placeholder: Lang.t("VAULT_AMOUNT_HINT") }
    component Line: Label { width: 560; height: 40; size: Theme.textBody }

    Dimmer {}
    PopupFrame {
        width: 1240
        height: 700
        title: Lang.t("VAULT_TITLE")

        Column {
            width: 250
            spacing: 6

            Tab { objectName: "tabVaultIn"; width: parent.width; icon: "emoji/📥"; text: Lang.t("VAULT_DEPOSIT") }
            Tab { objectName: "tabVaultOut"; width: parent.width; icon: "emoji/📤"; text: Lang.t("VAULT_WITHDRAW") }
            Tab { objectName: "tabVaultHistory"; width: parent.width; icon: "emoji/🧾"; text: Lang.t("VAULT_HISTORY") }
        }
        Rectangle { x: 266; width: 2; height: parent.height; color: Theme.row }
        Item {
            anchors { fill: parent; leftMargin: 284 }

            WalletBalancesLayout {}
            Item {
                anchors { fill: parent; topMargin: Theme.touch + Theme.margin }

                VaultInView {
                    objectName: "pageVaultIn"
                    anchors.fill: parent

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap

                        Label { width: 560; height: 120; size: 80; text: "🏦"; align: Text.AlignHCenter }
                        Line { objectName: "vaultAvailable" }
                        Line { objectName: "vaultBalance" }
                        Amount {}
                        Button { objectName: "vaultDeposit"; width: 560; kind: "primary"; icon: "emoji/📥"; text: Lang.t("VAULT_DEPOSIT") }
                    }
                }
                VaultOutView {
                    objectName: "pageVaultOut"
                    anchors.fill: parent

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap

                        Line { objectName: "vaultBalance" }
                        Amount {}
                        CodePanelLayout { objectName: "codePanel"; width: 560; appTypeKey: "SAFE_RECEIVED_OTP_SMART_OTP" }
                        Button { objectName: "vaultWithdraw"; width: 560; kind: "primary"; icon: "emoji/📤"; text: Lang.t("VAULT_WITHDRAW") }
                    }
                }
                VaultHistoryView {
                    objectName: "pageVaultHistory"
                    anchors.fill: parent

                    WebTableLayout { objectName: "vaultHistory"; anchors.fill: parent }
                }
            }
        }
    }
}

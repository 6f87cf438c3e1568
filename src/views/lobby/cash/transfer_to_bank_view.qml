// Cash-out to a bank account, by a one-time code.
import QtQuick
import Portal.Ui
import Portal.Cash

TransferToBankView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 1240
        height: 700
        title: Lang.t("BANK_CASH_OUT_TITLE")

        Button { objectName: "back"; width: 200; icon: "emoji/⬅️"; text: Lang.t("SHOP_BACK") }
        Column {
            x: 240
            width: 440
            spacing: Theme.gap

            BankChooserLayout { objectName: "bankChooser"; width: parent.width }
            Field { objectName: "bankNumber"; width: parent.width; icon: "emoji/🔢"; digitsOnly: true; placeholder: Lang.t("BANK_NUMBER") }
            Field { objectName: "bankHolder"; width: parent.width; icon: "emoji/👤"; placeholder: Lang.t("BANK_HOLDER") }
            Field { objectName: "bankAmount"; width: parent.width; icon: "emoji/💰"; digitsOnly: true; placeholder: Lang.t("BANK_AMOUNT") }
            Field { objectName: "bankNote"; width: parent.width; icon: "emoji/📝"; placeholder: Lang.t("TRANSFER_NOTE") }
        }
        Column {
            x: 700
            width: 490
            spacing: Theme.gap

            CodePanelLayout { objectName: "codePanel"; width: parent.width; keepsCodes: true }
            Button { objectName: "bankCashOut"; width: parent.width; kind: "primary"; icon: "emoji/🏦"; text: Lang.t("BANK_CASH_OUT") }
            BankContactsLayout { width: parent.width }
        }
    }
}

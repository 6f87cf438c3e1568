// An order paid by bank transfer.
import QtQuick
import Portal.Ui
import Portal.Cash

OrderBuyBankView {
    implicitWidth: 920
    implicitHeight: 560

    Column {
        x: 0
        width: 440
        spacing: Theme.gap

        BankChooserLayout { objectName: "bankChooser"; width: parent.width }
        Field { objectName: "bankNumber"; width: parent.width; icon: "emoji/🔢"; digitsOnly: true; placeholder: Lang.t("BANK_NUMBER_FROM") }
        Field { objectName: "bankHolder"; width: parent.width; icon: "emoji/👤"; placeholder: Lang.t("BANK_HOLDER") }
        Field { objectName: "bankOrderAmount"; width: parent.width; icon: "emoji/💰"; digitsOnly: true; placeholder: Lang.t("ORDER_AMOUNT") }
    }
    Column {
        x: 470
        width: 450
        spacing: Theme.gap

        Field { objectName: "bankOrderPhone"; width: parent.width; icon: "emoji/📱"; digitsOnly: true; placeholder: Lang.t("ORDER_PHONE") }
        Field { objectName: "bankOrderNote"; width: parent.width; icon: "emoji/📝"; placeholder: Lang.t("TRANSFER_NOTE") }
        Button { objectName: "bankOrder"; width: parent.width; kind: "primary"; icon: "emoji/🧾"; text: Lang.t("ORDER_SEND") }
        BankContactsLayout { width: parent.width }
    }
}

// The bank desk's hotline and page.
import QtQuick
import Portal.Ui
import Portal.Cash

BankContacts {
    id: root

    implicitWidth: 600
    implicitHeight: Theme.touch

    Row {
        spacing: Theme.gap

        Button { objectName: "bankHotline"; width: (root.width - Theme.gap) / 2; icon: "emoji/📞"; size: 22; text: Lang.t("BANK_HOTLINE") }
        Button { objectName: "bankFanpage"; width: (root.width - Theme.gap) / 2; icon: "emoji/🌐"; size: 22; text: Lang.t("BANK_FANPAGE") }
    }
}

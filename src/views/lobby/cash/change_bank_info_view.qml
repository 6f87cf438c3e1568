// The player's own bank account, kept in the profile.
import QtQuick
import Portal.Ui
import Portal.Cash

ChangeBankInfoView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 900
        height: 620
        title: Lang.t("BANK_INFO_TITLE")

        Button { objectName: "back"; width: 180; icon: "emoji/⬅️"; text: Lang.t("SHOP_BACK") }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.touch + Theme.gap
            width: 600
            spacing: Theme.gap

            BankChooserLayout { objectName: "bankChooser"; width: parent.width }
            Field { objectName: "bankHolder"; width: parent.width; icon: "emoji/👤"; placeholder: Lang.t("BANK_HOLDER") }
            Field { objectName: "bankNumber"; width: parent.width; icon: "emoji/🔢"; digitsOnly: true; placeholder: Lang.t("BANK_NUMBER") }
            Field { objectName: "bankBranch"; width: parent.width; icon: "emoji/🏢"; placeholder: Lang.t("BANK_BRANCH") }
            Button { objectName: "saveBank"; width: parent.width; kind: "primary"; icon: "emoji/💾"; text: Lang.t("BANK_SAVE") }
        }
    }
}

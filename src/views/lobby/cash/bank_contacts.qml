// The bank desk's hotline and page: side by side, or one above the other in a column too narrow for both captions.
import QtQuick
import Portal.Ui
import Portal.Cash

BankContacts {
    id: root

    readonly property bool stacked: width < 600

    implicitWidth: 600
    implicitHeight: stacked ? 2 * Theme.touch + Theme.gap : Theme.touch

    Grid {
        columns: root.stacked ? 1 : 2
        spacing: Theme.gap

        Button {
            objectName: "bankHotline"
            width: root.stacked ? root.width : (root.width - Theme.gap) / 2
            icon: "emoji/📞"
            size: 22
            text: Lang.t("BANK_HOTLINE")
        }
        Button {
            objectName: "bankFanpage"
            width: root.stacked ? root.width : (root.width - Theme.gap) / 2
            icon: "emoji/🌐"
            size: 22
            text: Lang.t("BANK_FANPAGE")
        }
    }
}

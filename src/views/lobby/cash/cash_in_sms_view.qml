// The SMS top-up: the carrier, the package and what it brings, beside the list of packages.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

CashInSMSView {
    id: root

    implicitWidth: 920
    implicitHeight: 500

    Column {
        id: form

        x: Theme.gap
        width: 460
        spacing: Theme.gap

        Row {
            spacing: Theme.gap

            Repeater {
                model: ["Viettel", "Mobifone", "Vinaphone"]

                Tab {
                    required property int index
                    required property string modelData

                    objectName: "carrier" + index
                    width: (form.width - 2 * Theme.gap) / 3
                    text: modelData
                }
            }
        }
        Item {
            width: parent.width
            height: Theme.touch
            z: 5

            Button { objectName: "smsPackage"; width: parent.width; icon: "emoji/💬"; size: 22 }
            DropDownListLayout { objectName: "smsPackages"; y: Theme.touch + 4; width: parent.width }
        }
        Label { objectName: "smsGoldReceive"; width: parent.width; height: 48; align: Text.AlignHCenter }
        Label { width: parent.width; height: 96; wrap: true; size: Theme.textSmall; color: Theme.muted; text: Lang.t("SMS_HELP") }
        Button { objectName: "sendSms"; width: parent.width; kind: "primary"; icon: "emoji/📨"; text: Lang.t("SMS_SEND") }
    }
    SMSContentView {
        anchors { left: form.right; leftMargin: Theme.gap * 2; right: parent.right; rightMargin: Theme.gap; top: parent.top; bottom: parent.bottom }

        ListBox { objectName: "smsList"; anchors.fill: parent; loadsOnShow: true }
    }
}

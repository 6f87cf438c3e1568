// One SMS package: what it brings, and how to send it on each carrier.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

SmsPopUp {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 1000
        height: 440
        title: Lang.t("SMS_TITLE")

        Column {
            width: parent.width
            spacing: Theme.gap

            Label { objectName: "smsMoney"; width: parent.width; height: 44; bold: true; color: Theme.gold; align: Text.AlignHCenter }
            Repeater {
                model: 3

                Row {
                    id: line
                    required property int index

                    spacing: Theme.gap

                    Button { objectName: "smsCopy" + line.index; width: 760; size: 20; icon: "emoji/📋" }
                    Button { objectName: "sendSms" + line.index; width: 180; icon: "emoji/📨"; text: Lang.t("SMS_SEND_SHORT") }
                }
            }
        }
    }
}

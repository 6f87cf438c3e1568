// A MetFone card for the main currency.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

MetFoneCashOutView {
    implicitWidth: 920
    implicitHeight: 500

    Column {
        width: 440
        spacing: Theme.gap

        Label { objectName: "cardFaceValue"; width: parent.width; height: 40; bold: true; color: Theme.gold; size: 26 }
        Grid {
            columns: 4
            spacing: 8

            Repeater {
                model: 4

                Button {
                    required property int index

                    objectName: "faceValue" + index
                    width: 104
                    size: 20
                    visible: false
                }
            }
        }
        Label { objectName: "cashOutCost"; width: parent.width; height: 40 }
        Button { objectName: "metfoneCashOut"; width: parent.width; kind: "primary"; icon: "emoji/💸"; text: Lang.t("SHOP_CASH_OUT_SEND") }
    }
    RateTable { x: 470; width: parent.width - x; goldTitle: Lang.t("SHOP_YOU_PAY") }
}

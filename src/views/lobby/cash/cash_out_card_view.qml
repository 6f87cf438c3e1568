// The card cash-out form: a carrier, a face value and its cost, the one-time code; beside them what each card costs.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

CashOutCardView {
    id: root

    implicitWidth: 920
    implicitHeight: 500

    Row {
        spacing: Theme.gap

        Repeater {
            model: ["Viettel", "Vinaphone", "Mobifone", "Gate"]

            Tab {
                required property int index
                required property string modelData

                objectName: "carrier" + index
                width: 215
                icon: "emoji/📶"
                text: modelData
            }
        }
    }
    Column {
        y: Theme.touch + Theme.gap
        width: 440
        spacing: 8

        CardChoiceHeading { lineHeight: 32 }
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
        Label { objectName: "cashOutCost"; width: parent.width; height: 32; size: 22 }
        CodePanelLayout { objectName: "codePanel"; width: parent.width }
    }
    Button {
        objectName: "cardCashOut"
        anchors.bottom: parent.bottom
        width: 440
        kind: "primary"
        icon: "emoji/💸"
        text: Lang.t("SHOP_CASH_OUT_SEND")
    }
    RateTable { x: 470; y: Theme.touch + Theme.gap; width: parent.width - x; goldTitle: Lang.t("SHOP_YOU_PAY") }
}

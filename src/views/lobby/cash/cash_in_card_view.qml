// The card form: a carrier, a face value, the card's code and serial; beside them what each face value brings.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

CashInCardView {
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

        CardChoiceHeading {}
        Grid {
            columns: 4
            spacing: 8

            Repeater {
                model: 8

                Button {
                    required property int index

                    objectName: "faceValue" + index
                    width: 104
                    size: 20
                    visible: false
                }
            }
        }
        Field { objectName: "cardCode"; width: parent.width; icon: "emoji/🔢"; placeholder: Lang.t("SHOP_CARD_CODE") }
        Field { objectName: "cardSerial"; width: parent.width; icon: "emoji/🏷️"; placeholder: Lang.t("SHOP_CARD_SERIAL") }
        Button { objectName: "cardTopUp"; width: parent.width; kind: "primary"; icon: "emoji/💳"; text: Lang.t("SHOP_CARD_SEND") }
    }
    RateTable { x: 470; y: Theme.touch + Theme.gap; width: parent.width - x }
}

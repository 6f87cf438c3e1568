// The rate rows "<name>0" to "<name>7" under a heading of two columns.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui

Column {
    id: root

    property string rowName: "cardRate"
    property string priceTitle: Lang.t("SHOP_FACE_VALUE")
    property string goldTitle: Lang.t("SHOP_YOU_GET")

    spacing: 4

    Item {
        width: root.width
        height: 40

        Label { x: 16; width: parent.width / 2 - 16; height: parent.height; size: Theme.textSmall; color: Theme.muted; text: root.priceTitle }
        Label { x: parent.width / 2; width: parent.width / 2 - 16; height: parent.height; size: Theme.textSmall; color: Theme.muted; align: Text.AlignRight; text: root.goldTitle }
    }
    Repeater {
        model: 8

        CardRateRow {
            required property int index

            objectName: root.rowName + index
            width: root.width
            visible: false
        }
    }
}

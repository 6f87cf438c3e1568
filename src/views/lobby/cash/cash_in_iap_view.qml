// The store's products, one tile each.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

CashInIAPView {
    implicitWidth: 920
    implicitHeight: 500

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: Theme.margin

        Repeater {
            model: 4

            UIButton {
                id: tile
                required property int index

                objectName: "product" + index
                width: 420
                height: 200
                visible: false

                Panel { anchors.fill: parent }
                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 120; height: 80; size: 60; text: ["💎", "💰", "👑", "🏆"][tile.index]; align: Text.AlignHCenter }
                MoneyPill { objectName: "productReceive" + tile.index; anchors.horizontalCenter: parent.horizontalCenter; y: 96; width: 300; height: 52 }
                Label { objectName: "productPrice" + tile.index; y: 152; width: parent.width; height: 36; bold: true; color: Theme.gold; align: Text.AlignHCenter }
            }
        }
    }
}

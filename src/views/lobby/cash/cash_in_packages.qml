// The packages of an e-wallet or mobile-money list.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Cash

CashInPackages {
    id: root

    implicitWidth: 920
    implicitHeight: 420

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: Theme.margin

        Repeater {
            model: 4

            UIButton {
                id: tile
                required property int index

                objectName: "package" + index
                width: 420
                height: 180
                visible: false

                Panel { anchors.fill: parent }
                Label { objectName: "packagePrice" + tile.index; x: 20; y: 14; width: 200; height: 48; size: Theme.textTitle; bold: true }
                Badge { objectName: "packageBonus" + tile.index; anchors { right: parent.right; rightMargin: 20 } y: 22; fill: Theme.success }
                MoneyPill { objectName: "packageGold" + tile.index; x: 20; y: 72; width: 260; height: 52 }
                Label { objectName: "packageGoldBefore" + tile.index; x: 20; y: 130; width: 380; height: 36; size: Theme.textSmall; color: Theme.muted }
            }
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

VipRateView {
    id: root

    property int level

    width: 500
    height: 40

    Rectangle { anchors.fill: parent; radius: 10; color: Theme.row }
    Label {
        objectName: "vipRateLevel"
        x: 20
        width: 150
        height: parent.height
        bold: true
        color: Theme.gold
        text: "VIP " + root.level
    }
    Label {
        objectName: "vipRate"
        anchors { right: parent.right; rightMargin: 20 }
        width: 280
        height: parent.height
        align: Text.AlignRight
        text: "-"
    }
}

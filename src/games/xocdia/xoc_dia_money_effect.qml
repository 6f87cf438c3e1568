import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaMoneyEffect {
    id: effect

    anchors.centerIn: parent
    width: 180
    height: 36

    Label {
        objectName: "amount"
        anchors.fill: parent
        size: Theme.textBody
        bold: true
        color: effect.isWin ? Theme.gold : Theme.alert
        align: Text.AlignHCenter
    }
}

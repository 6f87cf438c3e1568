import QtQuick
import Portal.Ui
import Portal.Bautom

MoneyResult {
    implicitWidth: 240
    implicitHeight: 56

    Label { objectName: "label"; anchors.fill: parent; size: Theme.textTitle; bold: true; color: Theme.success; align: Text.AlignHCenter; fit: true }
}

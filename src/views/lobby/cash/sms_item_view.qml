// One SMS package.
import QtQuick
import Portal.Ui
import Portal.Cash

SmsItemView {
    height: 72

    RowPlate { lit: parent.pressed }
    Label { objectName: "smsPackageValue"; x: 20; width: parent.width - 200; height: parent.height; bold: true; color: Theme.gold; fit: true }
    Label { objectName: "smsPackagePrice"; anchors.right: parent.right; anchors.rightMargin: 20; width: 170; height: parent.height; align: Text.AlignRight; fit: true }
}

// A row of a rate table: a face value and the main currency that it brings or costs.
import QtQuick
import Portal.Ui
import Portal.Cash

CardRate {
    id: root

    color1: "#24ffffff"
    color2: "#0effffff"
    implicitWidth: 420
    implicitHeight: 46

    Rectangle { anchors.fill: parent; radius: 8; color: root.background }
    Label { objectName: "ratePrice"; x: 16; width: parent.width / 2 - 16; height: parent.height; size: 22 }
    Label { objectName: "rateGold"; x: parent.width / 2; width: parent.width / 2 - 16; height: parent.height; size: 22; bold: true; color: Theme.gold; align: Text.AlignRight }
}

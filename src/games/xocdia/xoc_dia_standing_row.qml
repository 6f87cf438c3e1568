import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaStandingRow {
    width: parent ? parent.width : 420
    height: 72

    RowPlate { anchors.fill: parent }
    Avatar { objectName: "avatar"; x: 8; y: 4; width: 64; height: 64 }
    Label { objectName: "name"; x: 84; y: 6; width: parent.width - 96 }
    Label { objectName: "money"; x: 84; y: 38; width: parent.width - 96; size: Theme.textSmall; color: Theme.gold }
}

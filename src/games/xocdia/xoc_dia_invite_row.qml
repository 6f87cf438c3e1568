import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaInviteRow {
    width: parent ? parent.width : 440
    height: 72

    RowPlate { anchors.fill: parent }
    Avatar { objectName: "avatar"; x: 8; y: 4; width: 64; height: 64 }
    Label { objectName: "name"; x: 84; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 96 }
}

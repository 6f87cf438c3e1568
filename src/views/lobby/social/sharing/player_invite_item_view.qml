import QtQuick
import Portal.Ui
import Portal.Social

PlayerInviteItemView {
    id: root

    height: 72

    RowPlate {}
    Avatar { objectName: "friendPicture"; x: 8; y: 4; width: 64; height: 64 }
    Label { objectName: "friendName"; x: 84; width: root.width - x - 90; height: root.height; bold: true }
    CheckBox { objectName: "friendTick"; x: root.width - 60; width: Theme.touch }
}

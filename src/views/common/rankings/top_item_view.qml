import QtQuick
import Portal.Ui
import Portal.Views

TopItemView {
    id: root

    objectName: "rankRow"
    height: 68

    RowPlate {}
    RowPlate { objectName: "highlight"; color: Theme.night; border { width: 3; color: Theme.gold } }
    RowPlate { objectName: "lightPlate"; anchors.margins: 3; radius: 8; color: "#efe8fb" }
    Label {
        objectName: "rank"
        x: 8
        width: 72
        height: root.height
        size: Theme.textTitle
        bold: true
        color: name.color
        align: Text.AlignHCenter
    }
    Avatar { objectName: "rankAvatar"; x: 92; y: 7; width: 54; height: 54 }
    VipImageViewLayout { objectName: "rankVip"; x: 156; y: 10 }
    Label { id: name; objectName: "player"; x: 216; width: amount.x - x; height: root.height; bold: true }
    Label {
        id: amount
        objectName: "amount"
        x: root.width - width - (root.showsLevel ? 204 : 24)
        width: root.showsLevel ? 120 : 280
        height: root.height
        size: 26
        bold: true
        align: Text.AlignRight
    }
    Label {
        objectName: "experience"
        x: root.width - width - 24
        width: 170
        height: root.height
        visible: root.showsLevel
        color: amount.color
        align: Text.AlignRight
    }
}

import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Xocdia

XocDiaSeatView {
    id: seat

    objectName: "seat" + index
    width: 104
    height: 126

    Rectangle {
        objectName: "sitDown"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 76
        height: 76
        radius: 38
        color: "#33000000"
        border { width: 2; color: Theme.goldLine }

        Label { anchors.centerIn: parent; text: "+"; size: 40; color: Theme.gold; align: Text.AlignHCenter }
    }
    Rectangle {
        objectName: "invite"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 76
        height: 76
        radius: 38
        color: "#33000000"
        border { width: 2; color: Theme.violetLine }

        Picture { anchors.centerIn: parent; width: 40; height: 40; source: "emoji/✉️" }
    }
    Avatar {
        objectName: "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 76
        height: 76
        ring: seat.index === 0 ? Theme.gold : Theme.goldLine
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 76
        height: 76
        radius: 38
        color: "#5a1f12"
        border { width: 3; color: Theme.gold }
        visible: seat.isHouse

        Picture { anchors.centerIn: parent; width: 46; height: 46; source: "emoji/🏛️" }
    }
    VipImageViewLayout { objectName: "vip"; x: seat.width / 2 + 18; y: 50; width: 30; height: 30 }
    // Wider than the seat, so that a balance of millions keeps its full size; seats lie 130 apart.
    Item {
        objectName: "info"
        x: -8
        y: 74
        width: seat.width + 16
        height: 52

        Rectangle { anchors.fill: parent; radius: 10; color: "#b3100a22"; border { width: 1; color: Theme.goldLine } }
        Label { objectName: "name"; x: 4; y: 1; width: parent.width - 8; size: Theme.textSmall; align: Text.AlignHCenter }
        Label {
            objectName: "money"
            x: 4
            y: 25
            width: parent.width - 8
            size: Theme.textSmall
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
        }
    }
    Picture { objectName: "emoticon"; anchors.centerIn: parent; width: 72; height: 72; visible: false }
}

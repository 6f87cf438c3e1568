// A seat's plate beside its gun: who sits there and the fish coins they hold.
import QtQuick
import Portal.Ui

Item {
    id: root

    property int seat

    objectName: "seatPanel" + seat
    width: 250
    height: 92
    visible: false

    Plate { anchors.fill: parent; lineColor: "#7fd0ff" }
    Label { objectName: "seatName" + root.seat; x: 16; y: 8; width: parent.width - 110; size: 22; bold: true }
    Label { objectName: "seatTag" + root.seat; x: parent.width - 104; y: 10; width: 90; size: Theme.textSmall; color: "#7fd0ff"; align: Text.AlignRight }
    Row {
        x: 16
        y: 48
        spacing: 6

        Picture { width: 30; height: 30; source: "emoji/🪙" }
        Label { objectName: "seatCoins" + root.seat; width: 190; size: 22; color: Theme.gold }
    }
}

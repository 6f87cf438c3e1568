// Who sits on a seat, with the balance, the turn timer and the latest change of balance.
import QtQuick
import Portal.Ui

Item {
    id: root

    property string emptyText
    // At the top of the screen the change of balance shows to the left of the plate.
    property bool winMoneyBeside: false

    height: 132

    Plate {
        objectName: "emptySeat"
        width: root.width
        height: 96
        opacity: 0.7

        Label {
            anchors { fill: parent; margins: Theme.gap }
            text: root.emptyText
            align: Text.AlignHCenter
            color: Theme.muted
            size: Theme.textSmall
            wrap: true
        }
    }
    Panel {
        objectName: "seatTaken"
        width: root.width
        height: 96

        Rectangle {
            x: 14
            y: 14
            width: 68
            height: 68
            radius: 34
            color: "#1d5f5a"
            border { width: 3; color: Theme.gold }

            Picture { anchors { fill: parent; margins: 10 } source: "emoji/🎴" }
        }
        Label {
            objectName: "seatName"
            x: 94
            y: 10
            width: root.width - x - 10
            height: 38
            size: Theme.textSmall
            bold: true
            fit: true
        }
        Label {
            objectName: "seatGold"
            x: 94
            y: 48
            width: root.width - x - 10
            height: 38
            size: Theme.textBody
            bold: true
            color: Theme.gold
            fit: true
        }
    }
    ProgressBar { objectName: "turnTimer"; x: 10; y: 104; width: root.width - 20; color: Theme.gold }
    Label {
        objectName: "seatWinMoney"
        x: root.winMoneyBeside ? -width - Theme.gap : 0
        y: root.winMoneyBeside ? 28 : -44
        width: root.winMoneyBeside ? 200 : root.width
        align: root.winMoneyBeside ? Text.AlignRight : Text.AlignHCenter
        height: 40
        size: Theme.textTitle
        bold: true
    }
}

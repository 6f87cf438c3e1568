import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaDoorView {
    id: door

    // The coins that win the door: 1 is white, 0 red.
    property var coins: []
    property string title: ""
    readonly property bool isLarge: height > 120

    objectName: "door" + door.door
    isScaleWhenClicked: false

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#2a0b5c3d"
        border { width: 3; color: "#d9f5c451" }
    }
    Rectangle {
        objectName: "highlight"
        anchors { fill: parent; margins: -4 }
        radius: 20
        color: "transparent"
        border { width: 4; color: Theme.goldLight }
    }
    Rectangle {
        objectName: "won"
        anchors.fill: parent
        radius: 18
        color: "#553ecf8e"
        border { width: 4; color: Theme.success }
    }
    // Below every figure and mark of the door, so that a pile of chips never hides what the door is or holds.
    Item { objectName: "chipArea"; anchors.centerIn: parent; width: 2; height: 2 }
    Label {
        x: 10
        y: 6
        width: parent.width - 20
        text: door.title
        size: door.isLarge ? Theme.textTitle : Theme.textSmall
        bold: true
        color: Theme.text
        align: Text.AlignHCenter
        visible: door.title !== ""
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        spacing: 4
        visible: door.coins.length > 0

        Repeater {
            model: door.coins

            Picture {
                required property int modelData

                width: 24
                height: 24
                source: modelData === 1 ? "xocdia/coin_white" : "xocdia/coin_red"
            }
        }
    }
    Label {
        objectName: "rate"
        anchors { right: parent.right; rightMargin: 10 }
        y: door.isLarge ? 14 : door.height - 56
        width: door.isLarge ? 70 : 50
        size: Theme.textSmall
        color: Theme.goldLight
        align: Text.AlignRight
    }
    Item { objectName: "purchasePoint"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 2; height: 2 }
    Label {
        objectName: "total"
        x: 8
        y: parent.height - 56
        // A small door gives the right of this line to its rate.
        width: parent.width - (door.isLarge ? 16 : 70)
        size: Theme.textSmall
        bold: true
        color: Theme.gold
        align: Text.AlignHCenter
    }
    Label {
        objectName: "own"
        x: 8
        y: parent.height - 30
        width: parent.width - 16
        size: Theme.textSmall
        color: Theme.ice
        align: Text.AlignHCenter
    }
}

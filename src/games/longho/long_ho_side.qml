pragma ComponentBehavior: Bound

// One side of the Long Ho felt: its figure and name, its hand, its total and the field that opens its bet panel.
import QtQuick
import Portal.Ui
import Portal.Longho

Item {
    id: root

    property string side // "long" or "ho"
    property string title
    property string emoji
    property string fieldName
    property bool mirrored: false

    width: 460
    height: 360

    LongHoFigureLayout {
        objectName: root.side === "long" ? "dragon" : "tiger"
        x: root.mirrored ? root.width - width - 16 : 16
        y: 6
        width: 116
        height: 116
        emoji: root.emoji
    }
    Label {
        x: root.mirrored ? 80 : 146
        y: 18
        width: 234
        height: 88
        text: root.title
        size: 64
        bold: true
        color: Theme.goldLight
        align: root.mirrored ? Text.AlignRight : Text.AlignLeft
    }
    Rectangle {
        objectName: root.side + "Light"
        anchors { fill: hand; margins: -12 }
        radius: Theme.radius
        color: "#33ffe08a"
        border { width: 4; color: Theme.goldLight }
        visible: false
    }
    Row {
        id: hand
        anchors.horizontalCenter: parent.horizontalCenter
        y: 136
        spacing: 8

        Repeater {
            model: 5

            LongHoCardSlotLayout {
                required property int index

                objectName: root.side + "Card" + index
            }
        }
    }
    Label {
        objectName: root.side + "Ranking"
        anchors.horizontalCenter: hand.horizontalCenter
        y: hand.y + hand.height - 30
        width: 300
        height: 44
        size: 26
        bold: true
        color: Theme.night
        align: Text.AlignHCenter
        visible: false

        Rectangle { z: -1; anchors.fill: parent; radius: height / 2; color: Theme.goldLight }
    }
    Label {
        objectName: "totalBet" + (root.side === "long" ? "Long" : "Ho")
        y: 258
        width: root.width
        height: 44
        size: 32
        bold: true
        color: Theme.gold
        align: Text.AlignHCenter
    }
    UIButton {
        objectName: root.fieldName
        anchors.horizontalCenter: parent.horizontalCenter
        y: 306
        width: 260
        height: Theme.touch - 10

        Plate { anchors.fill: parent; topColor: Theme.night; bottomColor: "#072a25"; lineColor: Theme.goldLine }
        Label {
            objectName: "userBet" + (root.side === "long" ? "Long" : "Ho")
            anchors.fill: parent
            size: 26
            bold: true
            align: Text.AlignHCenter
        }
    }
}

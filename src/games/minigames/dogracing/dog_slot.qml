// One slot of stakes: its odds, everyone's stake, the player's, and what waits to be confirmed.
import QtQuick
import Portal.Ui

UIButton {
    id: root

    property alias title: heading.text

    width: 78
    height: 124
    isScaleWhenClicked: false

    Plate { anchors.fill: parent; radius: 12; topColor: "#3b4a1a"; bottomColor: "#1d260b"; lineColor: "#7a8f2a"; lift: 2 }
    Column {
        anchors { fill: parent; margins: 6 }
        spacing: 0
        Label { id: heading; width: parent.width; size: Theme.textSmall; color: Theme.muted; align: Text.AlignHCenter }
        Label { objectName: "rate"; width: parent.width; size: Theme.textSmall; bold: true; color: Theme.gold; align: Text.AlignHCenter }
        Label { objectName: "total"; width: parent.width; size: Theme.textSmall; align: Text.AlignHCenter }
        Label { objectName: "own"; width: parent.width; size: Theme.textSmall; color: Theme.ice; align: Text.AlignHCenter }
    }
    Label {
        objectName: "pending"
        anchors { right: parent.right; top: parent.top; margins: -8 }
        size: Theme.textSmall
        bold: true
        color: Theme.textOnGold
        Rectangle { z: -1; anchors { fill: parent; margins: -4 } radius: 10; color: Theme.gold }
    }
    Rectangle {
        objectName: "chip"
        property int level: 0
        anchors { left: parent.left; top: parent.top; margins: -6 }
        width: 26
        height: 26
        radius: 13
        border.color: "white"
        border.width: 3
        color: ["#9aa0a6", "#3f8fd8", "#3ecf8e", "#d8343f", "#9b3fc8", "#f5c451"][Math.max(0, Math.min(5, level))]
    }
}

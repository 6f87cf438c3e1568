// A door of a round game's window. What it stands for goes inside, above its three figures.
import QtQuick
import Portal.Ui
import Portal.Games

MiniRoundDoor {
    id: door

    default property alias face: faceArea.data
    property color color: Theme.violet
    // Where the win is written: over the face unless the door says otherwise.
    property real winTop: 6
    property real winHeight: faceArea.height

    isScaleWhenClicked: false

    Plate { anchors.fill: parent; topColor: Qt.lighter(door.color, 1.2); bottomColor: Qt.darker(door.color, 1.6); lineColor: Theme.goldLine; radius: 16 }
    Rectangle {
        objectName: "won"
        anchors { fill: parent; margins: -4 }
        radius: 20
        color: "#403ecf8e"
        border { width: 4; color: Theme.success }
    }
    Item { id: faceArea; x: 8; y: 6; width: parent.width - 16; height: parent.height - 84 }
    Label { objectName: "total"; x: 8; y: parent.height - 78; width: parent.width - 16; size: Theme.textSmall; bold: true; color: Theme.gold; align: Text.AlignHCenter }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: door.height - 52
        spacing: 6

        Picture { width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter; source: "emoji/👤" }
        Label { objectName: "count"; width: 60; size: Theme.textSmall; color: Theme.muted }
    }
    Label { objectName: "own"; x: 8; y: parent.height - 28; width: parent.width - 16; size: Theme.textSmall; color: Theme.ice; align: Text.AlignHCenter }
    Rectangle {
        anchors.fill: win
        radius: 12
        color: "#d90d0a1f"
        visible: win.visible
    }
    Label {
        id: win

        objectName: "winValue"
        x: 8
        y: door.winTop
        width: parent.width - 16
        height: door.winHeight
        size: Theme.textTitle
        bold: true
        color: Theme.success
        align: Text.AlignHCenter
        fit: true
    }
}

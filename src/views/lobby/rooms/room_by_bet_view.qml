import QtQuick
import Portal.Ui
import Portal.Lobby

RoomByBetView {
    id: root

    // A stake without a chip of its own gets the last one.
    readonly property var sprites: ["100", "500", "1000", "5000", "10000", "50000", "100000", "500000"]

    width: 156
    height: 156

    Picture {
        anchors.fill: parent
        source: "builtin/stakes/" + (root.sprites.includes(root.sprite) ? root.sprite : root.sprites[root.sprites.length - 1])
    }
    Label {
        objectName: "stakeAmount"
        anchors { centerIn: parent; verticalCenterOffset: -2 }
        width: 84
        text: root.text
        size: 28
        bold: true
        align: Text.AlignHCenter
    }
    Picture { objectName: "lockIcon"; x: 112; y: 108; width: 40; height: 40; source: "emoji/🔒"; visible: root.isLocked }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

C52LobbyView {
    id: root

    implicitWidth: 920
    implicitHeight: 444
    visible: false

    Blocker {}
    Panel { anchors.fill: parent; topColor: "#14565c" }
    Button { objectName: "leaveCardRooms"; x: 16; y: 14; text: "‹"; size: 40; width: 80 }
    Label {
        objectName: "cardGameTitle"
        x: 110
        y: 14
        width: root.width - 2 * x
        height: Theme.touch
        size: Theme.textTitle
        bold: true
        color: Theme.gold
        align: Text.AlignHCenter
    }
    Grid {
        objectName: "stakes"
        anchors { centerIn: parent; verticalCenterOffset: 36 }
        columns: 4
        columnSpacing: 40
        rowSpacing: Theme.gap
    }
}
